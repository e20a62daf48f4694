#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/ContentError.h"

namespace platform {

/// One value of a YAML document, with its place. Immutable and shared, so a copy costs nothing.
/// Asking a node for what it is not throws a ContentError that says where, and what was expected.
class Node {
public:
    struct Entry;

    /// The null value.
    Node();
    /// `file` is only the name that errors give.
    static Node Parse(std::string_view yaml, std::string file);
    static Node MakeNull(Place place);
    static Node MakeScalar(Place place, std::string text, bool quoted);
    static Node MakeList(Place place, std::vector<Node> items);
    static Node MakeMap(Place place, std::vector<Entry> entries);

    bool IsNull() const;
    bool IsScalar() const;
    bool IsNumber() const;
    bool IsQuoted() const;
    bool IsList() const;
    bool IsMap() const;

    const std::string& Text() const;
    double Number() const;
    std::span<const Node> Items() const;
    std::span<const Entry> Entries() const;

    /// The value under `key` of a map, or null.
    const Node* Find(std::string_view key) const;
    /// The value under a key that the map must have.
    const Node& At(std::string_view key) const;
    /// This map without one of its keys.
    Node Without(std::string_view key) const;
    void AllowOnlyKeys(std::initializer_list<std::string_view> keys) const;

    const Place& Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailExpecting(std::string_view expected) const;

    /// The same for a node and its copies, and for no other node that exists.
    const void* Identity() const { return _data.get(); }

private:
    struct Data;
    explicit Node(Data data);

    std::shared_ptr<const Data> _data;
};

struct Node::Entry {
    Node key;
    Node value;
};

}
