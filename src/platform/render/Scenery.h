#pragma once

#include <utility>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/Daylight.h"
#include "platform/scene/Layer.h"

namespace platform {

class Mesh;
class Outline;
class Sprite;
class Texture;
struct RenderTexture;
struct View;

/// A mesh, placed in the world.
struct Solid {
    Solid(const Mesh& mesh, const Mat4& toWorld, Layer layer, Color tint);

    const Mesh* mesh;
    Mat4 toWorld;
    Layer layer;
    Color tint;
    float scale;  // the largest of the three
    Vec3 centre;  // of a sphere that holds it
    float radius;

    bool castsShadow = true;
    bool fading = false;  // whether the tint's alpha makes even its opaque parts see-through
    const Outline* outline = nullptr;
    const RenderTexture* screen = nullptr;  // shown in place of its paint, pixel for pixel
};

/// How a flat thing turns towards the viewer.
enum class Billboard { None, Full, Upright };

/// A flat, unlit picture in the world.
struct Card {
    /// A soft-edged band, with its widths at either end.
    static Card Beam(Vec3 from, Vec3 to, Vec2 widths, Color color, Layer layer);

    /// Its `right` and `up` as it is drawn for this view, turned towards the eye as a billboard turns.
    std::pair<Vec3, Vec3> Facing(const View& view) const;

    Vec3 centre{0};
    Vec3 right{0};  // from the centre to the edge. A billboard keeps only its length
    Vec3 up{0};     // likewise; an upright billboard turns about it
    Billboard billboard = Billboard::None;
    float roll = 0;   // radians, of a full billboard
    float flare = 0;  // the top is wider by this share, and the bottom as much narrower
    Color color;
    const Sprite* sprite = nullptr;    // without one, a soft dot, or a soft-edged band for a beam
    const Texture* texture = nullptr;  // the sprite's, filled in by the renderer
    Layer layer;
    int order = 0;        // among cut-outs in one plane, the higher shows
    bool cutOut = false;  // hard-edged, so that it needs no sorting
    bool additive = false;
    bool beam = false;
    const Outline* outline = nullptr;
};

/// Everything there is to draw in one frame, whoever looks at it.
struct Scenery {
    std::vector<Solid> solids;
    std::vector<Card> cards;
    Daylight daylight;
    float time = 0;  // seconds; moves clouds and water
};

}
