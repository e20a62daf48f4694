/*
 * Turns YAML nodes into plain values such as numbers, vectors, angles, colours, curves and enum
 * choices. Each Read overload here writes its value or throws a ContentError at the place of the
 * node at fault. Numbers pass through ReadNumber and so share its limit. Only colours make use of
 * the Reading, to look up names in the palette of its Content.
 */
#include "platform/assets/Read.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "platform/assets/Content.h"

namespace platform {
namespace {

/// No designer means a larger number, and this one can be squared and still fit a float.
constexpr double kLargestNumber = 1e9;

double ReadNumber(const Node& node) {
    if (std::abs(node.Number()) > kLargestNumber) node.FailExpecting("a number within a billion");
    return node.Number();
}

template <int Size>
glm::vec<Size, float> ReadVector(const Node& node) {
    // One number fills every axis: 2 becomes (2, 2, 2) when there are three.
    if (node.IsNumber()) return glm::vec<Size, float>(static_cast<float>(ReadNumber(node)));
    if (!node.IsList() || node.Items().size() != Size) node.FailExpecting(fmt::format("a list of {} numbers", Size));
    glm::vec<Size, float> vector(0);
    for (int axis = 0; axis < Size; ++axis) vector[axis] = static_cast<float>(ReadNumber(node.Items()[axis]));
    return vector;
}

// For "#ff8000" the digits give 0xff8000, the shift appends a full alpha to make 0xff8000ff, and
// the channels become 1, about 0.5, 0 and 1. A character that is no hex digit stops the parse
// before the end and gives nothing.
std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* last = text.data() + text.size();
    if (std::from_chars(text.data() + 1, last, bits, 16).ptr != last) return std::nullopt;
    if (text.size() == 7) bits = bits << 8U | 0xffU;
    const auto channel = [bits](unsigned shift) { return static_cast<float>(bits >> shift & 0xffU) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}

void Read(const Node& node, bool& value, const Reading&) {
    if (!node.IsScalar() || (node.Text() != "true" && node.Text() != "false")) node.FailExpecting("true or false");
    value = node.Text() == "true";
}

// 2.0 and 1e3 count as whole; 2.5 and a quoted "3" do not. The limit in ReadNumber keeps the cast
// within a 32-bit int.
void Read(const Node& node, int& value, const Reading&) {
    if (!node.IsNumber() || node.Number() != std::floor(node.Number())) node.FailExpecting("a whole number");
    value = static_cast<int>(ReadNumber(node));
}

void Read(const Node& node, float& value, const Reading&) { value = static_cast<float>(ReadNumber(node)); }
void Read(const Node& node, double& value, const Reading&) { value = ReadNumber(node); }
void Read(const Node& node, std::string& value, const Reading&) { value = node.Text(); }
void Read(const Node& node, Vec2& value, const Reading&) { value = ReadVector<2>(node); }
void Read(const Node& node, Vec3& value, const Reading&) { value = ReadVector<3>(node); }
void Read(const Node& node, Vec4& value, const Reading&) { value = ReadVector<4>(node); }
void Read(const Node& node, Node& value, const Reading&) { value = node; }

void Read(const Node& node, Quat& value, const Reading&) {
    // Without this, ReadVector would spread a single number over all three angles.
    if (!node.IsList()) node.FailExpecting("a list of 3 angles");
    value = FromEuler(ReadVector<3>(node));
}

void Read(const Node& node, Color& value, const Reading& reading) {
    if (node.IsList() && node.Items().size() == 2) {
        const auto alpha = ReadAs<float>(node.Items()[1], reading);
        if (alpha < 0 || alpha > 1) node.Items()[1].FailExpecting("an alpha from 0 to 1");
        // The first item is read by this same function, so it may be a name, a hex text or another
        // pair.
        value = ReadAs<Color>(node.Items()[0], reading).WithAlpha(alpha);
        return;
    }
    std::optional<Color> color;
    if (node.IsScalar()) {
        color = node.Text().starts_with('#') ? ParseHexColor(node.Text()) : reading.content.PaletteColor(node.Text());
    }
    if (!color) node.FailExpecting("a colour (a name from the palette, or \"#rrggbb\" in quotes)");
    value = *color;
}

void Read(const Node& node, Curve& value, const Reading&) {
    value.keys.clear();
    for (const Node& item : node.Items()) {
        const Vec2 key = ReadVector<2>(item);
        // Times must rise strictly, so a repeated time fails too.
        if (!value.keys.empty() && key.x <= value.keys.back().x) item.Fail("expected a key later than the last one");
        value.keys.push_back(key);
    }
}

// Gives the position of the text among the names, which the enum Read casts to the value: with the
// names Low and High, High gives 1. Case matters, and a node that is no scalar takes the failing
// path.
size_t ReadChoice(const Node& node, const EnumNames& names) {
    const auto found = node.IsScalar() ? std::ranges::find(names, node.Text()) : names.end();
    if (found == names.end()) node.FailExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
    return found - names.begin();
}

}
