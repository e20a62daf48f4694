#include "platform/ui/layout/Anchors.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

struct NamedAnchors {
    std::string_view name;
    Anchors anchors;
};

constexpr std::array<NamedAnchors, 14> kNamedAnchors{{
    {"Center", {{0.5F, 0.5F}, {0.5F, 0.5F}}},
    {"Top", {{0.5F, 1}, {0.5F, 1}}},
    {"Bottom", {{0.5F, 0}, {0.5F, 0}}},
    {"Left", {{0, 0.5F}, {0, 0.5F}}},
    {"Right", {{1, 0.5F}, {1, 0.5F}}},
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"TopEdge", {{0, 1}, {1, 1}}},
    {"BottomEdge", {{0, 0}, {1, 0}}},
    {"LeftEdge", {{0, 0}, {0, 1}}},
    {"RightEdge", {{1, 0}, {1, 1}}},
    {"Fill", {{0, 0}, {1, 1}}},
}};

}

void Read(const Node& node, Anchors& anchors, const Reading& reading) {
    if (!node.IsList()) {
        EnumNames names(kNamedAnchors.size());
        std::ranges::transform(kNamedAnchors, names.begin(), &NamedAnchors::name);
        anchors = kNamedAnchors[ReadChoice(node, names)].anchors;
    } else if (node.Items().size() == 2) {
        anchors.min = anchors.max = ReadAs<Vec2>(node, reading);
    } else {
        const auto span = ReadAs<Vec4>(node, reading);
        anchors = {{span.x, span.y}, {span.z, span.w}};
    }
}

}
