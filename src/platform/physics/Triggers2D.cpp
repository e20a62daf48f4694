/*
 * Tests the outlines of all pairs of flat colliders for a separating edge, and tells both objects
 * of a pair in the step where the overlap begins. The pairs found are kept for the next step to
 * compare with, so two that part and meet again are reported again. Messages wait until all tests
 * are done.
 */
#include "platform/physics/Triggers2D.h"

#include <algorithm>

#include "platform/physics/Collider2D.h"

namespace platform {
namespace {

using Outline = std::vector<Vec2>;

std::pair<float, float> Shadow(const Outline& outline, Vec2 axis) {
    std::pair range{kInfinity, -kInfinity};
    for (const Vec2& corner : outline) {
        range = {std::min(range.first, glm::dot(corner, axis)), std::max(range.second, glm::dot(corner, axis))};
    }
    return range;
}

/// Shapes that only touch are apart, and so is one that is scaled to nothing.
bool HasSeparatingEdge(const Outline& outline, const Outline& other) {
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i];
        const auto [min, max] = Shadow(outline, {-edge.y, edge.x});
        const auto [otherMin, otherMax] = Shadow(other, {-edge.y, edge.x});
        // An edge of no length gives the axis (0, 0): both shadows run from 0 to 0, and 0 <= 0
        // counts as apart.
        if (max <= otherMin || otherMax <= min) return true;
    }
    return false;
}

}

void Triggers2D::Step() {
    std::vector<Outline> outlines;
    std::vector<Pair> overlapping;
    std::vector<Pair> begun;
    for (Collider2D* collider : _colliders) {
        Outline outline = collider->Outline();
        for (size_t i = 0; i < outlines.size(); ++i) {
            // Both ways round, since each call tries only the first outline's edges.
            if (HasSeparatingEdge(outline, outlines[i]) || HasSeparatingEdge(outlines[i], outline)) continue;
            // Outlines are stored in collider order, so i fits both lists. The earlier collider
            // comes first, which lets the search below match last step's pair.
            const Pair& pair = overlapping.emplace_back(_colliders[i], collider);
            if (std::ranges::find(_overlapping, pair) == _overlapping.end()) begun.push_back(pair);
        }
        outlines.push_back(std::move(outline));
    }
    _overlapping = std::move(overlapping);

    for (const Pair& pair : begun) {
        if (!pair.first || !pair.second) continue;
        pair.first->Object().Send([&](Component& component) { component.OnTriggerEnter2D(*pair.second); });
        pair.second->Object().Send([&](Component& component) { component.OnTriggerEnter2D(*pair.first); });
    }
}

}
