#pragma once

#include <optional>

#include "platform/ui/widgets/Graphic.h"

namespace platform {

class Sprite;

/// Which part of an image a fill amount keeps: from the left, from the bottom, or clockwise from twelve.
enum class FillMethod { Horizontal, Vertical, Radial };
inline EnumNames NamesOf(FillMethod) { return {"Horizontal", "Vertical", "Radial"}; }

/// A sprite stretched over its rectangle, nine-sliced if the sprite has a border. Without a sprite, a plain colour.
class Image final : public Graphic {
public:
    static void Describe(Schema<Image>& schema);

    /// The share of it that is drawn, 0..1.
    float FillAmount = 1;
    /// Keeps fingers from the controls behind it, as a panel must.
    bool BlocksPointers = false;

    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* newSprite) { sprite = newSprite; }

    void Paint(const Painter& painter) const override;

private:
    void PaintSprite(const Painter& painter, const Sprite* shown, Color color, float amount) const;

    const Sprite* sprite = nullptr;
    const Sprite* trim = nullptr;  // drawn whole and untinted over the sprite: the rim and gloss of a painted button
    FillMethod fillMethod = FillMethod::Horizontal;
    std::optional<Color> emptyColor;  // of the part that is not filled
    bool keepAspect = false;
};

}
