/*
 * Draws a turned box as debug lines. DisplayBox first builds the eight corners unturned, has
 * RotateObject turn them in place about the centre, and then joins them in the pairs that kEdges
 * lists.
 */
#include "utilities/VisualizeBox.h"

#include <array>
#include <utility>

#include "platform/render/DebugLines.h"

namespace utilities {
namespace {

/// A corner's index has 4 set on the far side of x, 2 of y and 1 of z.
constexpr std::array<std::pair<size_t, size_t>, 12> kEdges{
    {{0, 1}, {1, 3}, {2, 3}, {2, 0}, {4, 0}, {4, 6}, {2, 6}, {7, 6}, {7, 3}, {7, 5}, {1, 5}, {4, 5}}};

}

void VisualizeBox::DisplayBox(DebugLines& lines, const Vec3& center, const Vec3& HalfExtend, const Quat& rotation,
                              float Duration) {
    std::array<Vec3, 8> corners{};
    for (size_t index = 0; index < corners.size(); ++index) {
        const auto side = [index](size_t bit) { return (index & bit) != 0 ? 1.0F : -1.0F; };
        // Index 5 is 4 + 1, so that corner lies on the far side of x and z and the near side of y.
        corners[index] = center + HalfExtend * Vec3(side(4), side(2), side(1));
    }
    RotateObject(corners, ToEuler(rotation), center);
    for (const auto& [from, to] : kEdges) lines.Draw(corners[from], corners[to], kWhite, Duration);
}

std::span<Vec3> VisualizeBox::RotateObject(std::span<Vec3> ObjToRotate, const Vec3& DegreesToRotate,
                                           const Vec3& Around) {
    const Quat rotation = FromEuler(DegreesToRotate);
    // The offset from Around is what gets turned, so a point at Around itself stays where it is.
    for (Vec3& point : ObjToRotate) point = Around + rotation * (point - Around);
    return ObjToRotate;
}

}
