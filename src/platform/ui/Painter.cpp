/*
 * Turns rectangles, swept sectors and laid-out text into textured triangles on a draw list. Each
 * shape is worked out in the object's own space, and MakeVertex then applies the placement's
 * transform and tint to every corner. Letters fetches glyphs from the atlas and draws each one as
 * a quad.
 */
#include "platform/ui/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/ui/text/GlyphAtlas.h"
#include "platform/ui/text/TextLayout.h"

namespace platform {
namespace {

/// Where a hand that has gone `share` of a turn leaves the square from (0, 0) to (1, 1).
Vec2 OnRim(float share) {
    const Vec2 hand{std::sin(2 * kPi * share), std::cos(2 * kPi * share)};
    // Dividing by the longer side pushes the hand from the circle out to the square. A share of 0
    // gives (0.5, 1), and 0.125 gives the corner (1, 1).
    return 0.5F + 0.5F * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}

void Painter::Quad(const Rect& rect, const Texture* texture, const Rect& uv, Color color) const {
    if (rect.IsEmpty()) return;
    // Rectangles grow upwards but texture coordinates downwards, so rect.min is paired with
    // uv.max.y.
    _list.AddQuad(
        {MakeVertex(rect.min, {uv.min.x, uv.max.y}, color), MakeVertex({rect.min.x, rect.max.y}, uv.min, color),
         MakeVertex(rect.max, {uv.max.x, uv.min.y}, color), MakeVertex({rect.max.x, rect.min.y}, uv.max, color)},
        texture);
}

void Painter::Sector(const Rect& rect, const Texture* texture, float share, Color color) const {
    constexpr int kWedges = 8;  // so that each corner of the square ends a wedge
    const auto vertex = [&](Vec2 at) { return MakeVertex(rect.min + rect.Size() * at, {at.x, 1 - at.y}, color); };
    for (int wedge = 0; wedge < kWedges; ++wedge) {
        const float from = static_cast<float>(wedge) / kWedges;
        const float to = std::min(share, from + 1.0F / kWedges);
        // A share of 0.3 draws two full wedges and one from 0.25 to 0.3, then stops here at 0.375.
        if (to <= from) return;
        _list.AddTriangles(std::array{vertex(Vec2(0.5F)), vertex(OnRim(from)), vertex(OnRim(to))}, texture);
    }
}

void Painter::Letters(const TextLayout& layout, const Ink& ink) const {
    // Glyphs come in whole pixel sizes. Size 15 at 1.5 pixels per unit is 22.5, so 23 is drawn,
    // and unitsPerPixel of 15/23 scales it back to the size laid out.
    const float pixelSize = std::max(1.0F, std::round(layout.size * PixelsPerUnit()));
    const float unitsPerPixel = layout.size / pixelSize;
    const Vec2 origin = Area().min - Vec2(0, ink.drop * layout.size);
    for (const TextLayout::Letter& letter : layout.letters) {
        const auto& glyph =
            _atlas.Find(*letter.font, letter.code, static_cast<int>(pixelSize), ink.outline * pixelSize);
        const Vec2 topLeft = origin + letter.pen + glyph.topLeft * unitsPerPixel;
        const Vec2 size = glyph.size * unitsPerPixel;
        Quad({topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)}, glyph.texture, glyph.uv, ink.color);
    }
}

DrawList::Vertex Painter::MakeVertex(Vec2 local, Vec2 uv, Color color) const {
    return {
        .position = _placement.toPicture.TransformPoint(Vec3(local, 0)), .uv = uv, .color = color * _placement.tint};
}

}
