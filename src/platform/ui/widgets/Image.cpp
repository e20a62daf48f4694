/*
 * Paints up to three layers in one rectangle: the empty part, the filled part over it and the trim
 * on top. Each layer goes through PaintSprite, which settles the rectangle, asks the renderer for
 * a texture to suit the size in pixels, and then draws a sector, nine slices or a single quad.
 * Rectangles count y upwards and texture coordinates count it downwards, hence the `1 -` in the
 * code.
 */
#include "platform/ui/widgets/Image.h"

#include <algorithm>
#include <array>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "platform/ui/Painter.h"

namespace platform {
namespace {

// The tighter axis sets the scale: a 50 by 50 shape in a 200 by 100 area has ratios 4 and 2, and
// becomes 100 by 100 in the middle.
Rect Letterboxed(const Rect& area, Vec2 shape) {
    const Vec2 ratio = area.Size() / shape;
    const Vec2 half = shape * std::min(ratio.x, ratio.y) / 2.0F;
    return {area.Center() - half, area.Center() + half};
}

/// The corners keep their size, unless there is no room for them.
void PaintSliced(const Painter& painter, const Rect& rect, const Sprite& sprite, const Texture* texture, Color color) {
    const Vec2 low{sprite.Border().x, sprite.Border().y};
    const Vec2 high{sprite.Border().z, sprite.Border().w};
    const Vec2 room = rect.Size() / glm::max(low + high, 1.0F);
    // One factor serves both axes, so corners keep their shape. Borders of 20 and 20 in a width of
    // 30 give 0.75, and each takes 15. The floor of 1 above avoids dividing by zero where an axis
    // has no border.
    const float squeeze = std::min({1.0F, room.x, room.y});
    const std::array<Vec2, 4> at{rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
    const Vec2 uvLow = low / sprite.Size();
    const Vec2 uvHigh = 1.0F - high / sprite.Size();
    // A middle with less room than it was drawn with is cut short: squashed, it would be sampled from a coarse mipmap.
    const Vec2 uvMiddleEnd = glm::min(uvHigh, uvLow + (at[2] - at[1]) / sprite.Size());
    const std::array<Vec2, 3> from{Vec2(0), uvLow, uvHigh};
    const std::array<Vec2, 3> to{uvLow, uvMiddleEnd, Vec2(1)};
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            painter.Quad({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}, texture,
                         {{from[x].x, 1 - to[y].y}, {to[x].x, 1 - from[y].y}}, color);
        }
    }
}

}

void Image::Describe(Schema<Image>& schema) {
    schema.Base<Graphic>();
    schema.Field("sprite", &Image::sprite);
    schema.Field("trim", &Image::trim);
    schema.Field("keepAspect", &Image::keepAspect);
    schema.Field("fillMethod", &Image::fillMethod);
    schema.Field("fillAmount", &Image::FillAmount).AtLeast(0).AtMost(1);
    schema.Field("emptyColor", &Image::emptyColor);
    schema.Field("blocksPointers", &Image::BlocksPointers);
}

void Image::Paint(const Painter& painter) const {
    // The empty colour is painted whole, not just over the missing share, so the fill has to come
    // after it.
    if (FillAmount < 1 && emptyColor) PaintSprite(painter, sprite, *emptyColor, 1);
    if (FillAmount > 0 && Tint.a > 0) PaintSprite(painter, sprite, Tint, std::min(FillAmount, 1.0F));
    if (trim != nullptr) PaintSprite(painter, trim, kWhite.WithAlpha(Tint.a), 1);
}

void Image::PaintSprite(const Painter& painter, const Sprite* shown, Color color, float amount) const {
    const Rect rect = shown != nullptr && keepAspect ? Letterboxed(painter.Area(), shown->Size()) : painter.Area();
    if (rect.IsEmpty()) return;
    const bool isSliced = shown != nullptr && shown->Border() != Vec4(0);
    const Texture* texture = nullptr;
    if (shown != nullptr) {
        // The corners of a sliced sprite are drawn at their own size, so its texture is chosen for
        // the sprite's size and not for the stretched rectangle.
        const Vec2 pixels = (isSliced ? shown->Size() : rect.Size()) * painter.PixelsPerUnit();
        texture = &GetWorld().Get<Renderer>().TextureOf(*shown, pixels);
    }

    // Radial leaves both shares at 1, so a full radial image falls through to the ordinary drawing
    // below.
    const Vec2 kept{fillMethod == FillMethod::Horizontal ? amount : 1, fillMethod == FillMethod::Vertical ? amount : 1};
    const Rect filled{rect.min, rect.min + rect.Size() * kept};
    if (fillMethod == FillMethod::Radial && amount < 1) {
        painter.Sector(rect, texture, amount, color);
    } else if (isSliced) {
        // The slices are laid out afresh in the shortened rectangle, so a part-filled bar still
        // has both its ends.
        PaintSliced(painter, filled, *shown, texture, color);
    } else {
        // A plain sprite is cropped, not squashed: a vertical amount of 0.25 shows its bottom
        // quarter, from 0.75 to 1 in the texture.
        painter.Quad(filled, texture, {{0, 1 - kept.y}, {kept.x, 1}}, color);
    }
}

}
