#pragma once

#include "platform/render/DrawList.h"
#include "platform/ui/layout/Placement.h"

namespace platform {

class GlyphAtlas;
struct TextLayout;

/// Draws for one placed object: it takes that object's own space, and adds the tint that the object inherits.
class Painter {
public:
    struct Ink {
        Color color;
        float outline = 0;  // ems
        float drop = 0;     // ems
    };

    Painter(DrawList& list, GlyphAtlas& atlas, const Placement& placement)
        : _list(list), _atlas(atlas), _placement(placement) {}

    const Rect& Area() const { return _placement.area; }
    /// Of the canvas alone, so that a tween of the scale does not rasterise anything afresh.
    float PixelsPerUnit() const { return _placement.pixelsPerUnit; }

    /// `uv.min` is the top left corner of the piece of texture.
    void Quad(const Rect& rect, const Texture* texture, const Rect& uv, Color color) const;
    /// The part of a quad that a hand sweeps, clockwise from twelve, in `share` of a turn.
    void Sector(const Rect& rect, const Texture* texture, float share, Color color) const;
    void Letters(const TextLayout& layout, const Ink& ink) const;

private:
    DrawList::Vertex MakeVertex(Vec2 local, Vec2 uv, Color color) const;

    DrawList& _list;
    GlyphAtlas& _atlas;
    const Placement& _placement;
};

}
