/*
 * Keeps coloured lines until their time is up and adds them to the scenery as beams that face the
 * eye.
 */
#include "platform/render/DebugLines.h"

#include "platform/render/Scenery.h"
#include "platform/scene/Clock.h"

namespace platform {
namespace {

/// About three pixels, at any distance.
constexpr float kWidthPerUnitAway = 0.005F;

}

void DebugLines::Draw(Vec3 from, Vec3 to, Color color, float duration) {
    if (Shown) _lines.push_back({from, to, color, _clock.UnscaledNow() + duration});
}

void DebugLines::DropExpired() {
    // A line of no duration outlives a call at the very time it was drawn, and goes once the clock
    // has moved on.
    std::erase_if(_lines, [this](const Line& line) { return line.until < _clock.UnscaledNow(); });
}

void DebugLines::AddTo(Scenery& scenery, Vec3 eye) const {
    for (const Line& line : _lines) {
        // Each end gets its own width: 0.05 at 10 units away, 0.1 at 20.
        const Vec2 distances(glm::distance(eye, line.from), glm::distance(eye, line.to));
        scenery.cards.push_back(Card::Beam(line.from, line.to, distances * kWidthPerUnitAway, line.color, Layer()));
    }
}

}
