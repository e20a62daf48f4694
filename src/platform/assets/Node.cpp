/*
 * Holds one YAML value behind a shared pointer to constant data and answers typed questions about
 * it. The Make functions fill the data once, including the number that a plain scalar spells. The
 * accessors check the kind and otherwise go through FailExpecting, which throws a ContentError
 * with the node's own place. Map lookups are built on Entries(), so they fail the same way on
 * anything but a map.
 */
#include "platform/assets/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

enum class Kind { Null, Scalar, List, Map };

// The whole text must be one finite number: "12px" stops short of the end, and "inf" parses but is
// turned away, so neither counts as a number.
std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

}

// Only the members that suit the kind are filled. The others keep their defaults, which lets
// IsNumber() look at the number without asking for the kind.
struct Node::Data {
    Kind kind = Kind::Null;
    Place place;
    std::string text;
    bool quoted = false;
    std::optional<double> number;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

// Default nodes share one null value, so they also have the same Identity().
Node::Node() {
    static const auto null = std::make_shared<const Data>();
    _data = null;
}

Node::Node(Data data) : _data(std::make_shared<const Data>(std::move(data))) {}

Node Node::MakeNull(Place place) { return Node(Data{.place = std::move(place)}); }

Node Node::MakeScalar(Place place, std::string text, bool quoted) {
    // Parsed before the text is moved away below. A quoted "12" gets no number, while a plain 007
    // has the number 7 and still the text 007.
    const std::optional<double> number = quoted ? std::nullopt : ParseNumber(text);
    return Node(Data{Kind::Scalar, std::move(place), std::move(text), quoted, number});
}

Node Node::MakeList(Place place, std::vector<Node> items) {
    return Node(Data{.kind = Kind::List, .place = std::move(place), .items = std::move(items)});
}

Node Node::MakeMap(Place place, std::vector<Entry> entries) {
    return Node(Data{.kind = Kind::Map, .place = std::move(place), .entries = std::move(entries)});
}

bool Node::IsNull() const { return _data->kind == Kind::Null; }
bool Node::IsScalar() const { return _data->kind == Kind::Scalar; }
bool Node::IsNumber() const { return _data->number.has_value(); }
bool Node::IsQuoted() const { return _data->quoted; }
bool Node::IsList() const { return _data->kind == Kind::List; }
bool Node::IsMap() const { return _data->kind == Kind::Map; }

const std::string& Node::Text() const {
    if (!IsScalar()) FailExpecting("a text");
    return _data->text;
}

double Node::Number() const {
    if (!_data->number) FailExpecting("a number");
    return *_data->number;
}

std::span<const Node> Node::Items() const {
    if (!IsList()) FailExpecting("a list");
    return _data->items;
}

std::span<const Node::Entry> Node::Entries() const {
    if (!IsMap()) FailExpecting("a map");
    return _data->entries;
}

const Node* Node::Find(std::string_view key) const {
    for (const Entry& entry : Entries()) {
        if (entry.key._data->text == key) return &entry.value;
    }
    return nullptr;
}

const Node& Node::At(std::string_view key) const {
    const Node* value = Find(key);
    if (value == nullptr) Fail(fmt::format("expected the key '{}'", key));
    return *value;
}

// Gives a new node with an Identity() of its own, even when the key is absent, but at the same
// place.
Node Node::Without(std::string_view key) const {
    std::vector<Entry> kept;
    for (const Entry& entry : Entries()) {
        if (entry.key.Text() != key) kept.push_back(entry);
    }
    return MakeMap(Where(), std::move(kept));
}

void Node::AllowOnlyKeys(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : Entries()) {
        if (std::ranges::find(keys, entry.key.Text()) == keys.end()) {
            entry.key.FailExpecting(fmt::format("one of the keys {}", fmt::join(keys, ", ")));
        }
    }
}

const Place& Node::Where() const { return _data->place; }

void Node::Fail(std::string_view problem) const { throw ContentError(Where(), problem); }

// A null node keeps "nothing". Number() on the text abc gives: expected a number, found 'abc'.
void Node::FailExpecting(std::string_view expected) const {
    std::string found = "nothing";
    if (IsScalar()) found = fmt::format("'{}'", _data->text);
    if (IsList()) found = fmt::format("a list of {}", _data->items.size());
    if (IsMap()) found = "a map";
    Fail(fmt::format("expected {}, found {}", expected, found));
}

}
