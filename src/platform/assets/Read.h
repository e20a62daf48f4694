#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Node.h"
#include "platform/core/Color.h"
#include "platform/core/Curve.h"
#include "platform/core/Math.h"

namespace platform {

class Content;
class ReferenceScope;

/// What a value may refer to while it is read.
struct Reading {
    Content& content;
    const ReferenceScope* scope = nullptr;  // the objects round the component being read; none in an asset
};

// A type can be a designer field when it has a `Describe`, or a `Read` like these in its own namespace.

void Read(const Node& node, bool& value, const Reading& reading);
void Read(const Node& node, int& value, const Reading& reading);
void Read(const Node& node, float& value, const Reading& reading);
void Read(const Node& node, double& value, const Reading& reading);
void Read(const Node& node, std::string& value, const Reading& reading);
/// A list of numbers, or one number for every axis.
void Read(const Node& node, Vec2& value, const Reading& reading);
void Read(const Node& node, Vec3& value, const Reading& reading);
void Read(const Node& node, Vec4& value, const Reading& reading);
/// Three Euler angles.
void Read(const Node& node, Quat& value, const Reading& reading);
/// "#rrggbb", "#rrggbbaa", a name from the palette, or `[colour, alpha]`.
void Read(const Node& node, Color& value, const Reading& reading);
/// A list of `[time, value]`.
void Read(const Node& node, Curve& value, const Reading& reading);
/// Keeps the value as written, for a later reading.
void Read(const Node& node, Node& value, const Reading& reading);

/// The names of an enum's values 0, 1, 2..., as given by a `NamesOf(TheEnum)` in the enum's namespace.
using EnumNames = std::vector<std::string_view>;
size_t ReadChoice(const Node& node, const EnumNames& names);

template <class Enum>
requires std::is_enum_v<Enum>
void Read(const Node& node, Enum& value, const Reading&) {
    static const EnumNames names = NamesOf(Enum{});
    value = static_cast<Enum>(ReadChoice(node, names));
}

template <class T>
void Read(const Node& node, std::vector<T>& list, const Reading& reading) {
    list.clear();
    ContentError problems;
    for (const Node& item : node.Items()) problems.Collect([&] { Read(item, list.emplace_back(), reading); });
    problems.ThrowIfAny();
}

template <class T>
void Read(const Node& node, std::optional<T>& value, const Reading& reading) {
    value.reset();
    if (!node.IsNull()) Read(node, value.emplace(), reading);
}

/// Reads a value of a type that has no default worth keeping.
template <class T>
T ReadAs(const Node& node, const Reading& reading) {
    T value{};
    Read(node, value, reading);
    return value;
}

}
