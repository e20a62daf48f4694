/*
 * Draws a band through the points as a chain of short beams that face the viewer, each with an
 * optional white beam inside it. Points are turned into world space on each call, so the band
 * follows its object.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/Scenery.h"

namespace platform {
namespace {

/// A tapering quad would kink its texture, so each stretch is drawn in pieces that hardly taper.
constexpr int kPiecesPerStretch = 12;

}

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Base<Visual>();
    schema.Field("points", &LineRenderer::points);
    schema.Field("startWidth", &LineRenderer::startWidth).AtLeast(0);
    schema.Field("endWidth", &LineRenderer::endWidth).AtLeast(0);
    schema.Field("core", &LineRenderer::core).AtLeast(0).AtMost(1);
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    // Covers the points alone, without the band's width.
    for (const Vec3 point : points) bounds.Include(Object().WorldTransform().TransformPoint(point));
    return bounds;
}

void LineRenderer::AddTo(Scenery& scenery) const {
    // Three points make 24 pieces. The size is made signed first, so that no points give -12 and
    // the loop does not run, rather than a huge number.
    const int pieces = (static_cast<int>(points.size()) - 1) * kPiecesPerStretch;
    const auto widthAt = [&](int piece) {
        // The width changes evenly by piece, not by length, so a short stretch tapers as much as a
        // long one.
        return std::max(0.0F, glm::mix(startWidth, endWidth, static_cast<float>(piece) / static_cast<float>(pieces)));
    };
    for (int piece = 0; piece < pieces; ++piece) {
        const Vec2 widths(widthAt(piece), widthAt(piece + 1));
        if (IsNearZero(widths)) continue;
        const auto stretch = static_cast<std::size_t>(piece / kPiecesPerStretch);
        const Vec3 start = Object().WorldTransform().TransformPoint(points[stretch]);
        const Vec3 step =
            (Object().WorldTransform().TransformPoint(points[stretch + 1]) - start) / float{kPiecesPerStretch};
        // Piece 17 is in stretch 1 and starts 5 twelfths along it.
        const Vec3 from = start + step * static_cast<float>(piece % kPiecesPerStretch);
        scenery.cards.push_back(Card::Beam(from, from + step, widths, color, Object().GetLayer()));
        if (core > 0)
            scenery.cards.push_back(
                Card::Beam(from, from + step, widths * core, kWhite.WithAlpha(color.a), Object().GetLayer()));
    }
}

}
