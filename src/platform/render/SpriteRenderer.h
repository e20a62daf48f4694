#pragma once

#include "platform/render/Scenery.h"
#include "platform/render/Sprite.h"
#include "platform/render/Visual.h"

namespace platform {

inline EnumNames NamesOf(Billboard) { return {"None", "Full", "Upright"}; }

/// An unlit picture in the world, in its object's xy plane. It reads the right way round when seen along +z.
class SpriteRenderer final : public Visual {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    Bounds WorldBounds() const override;
    void AddTo(Scenery& scenery) const override;
    /// It must have a sprite.
    Card CardAt(const Transform& placed) const;

    const Sprite* sprite = nullptr;

private:
    float size = 1;    // of the picture's longer side, at scale 1
    Vec2 pivot{0.5F};  // the point of the picture that lies at the object, from its bottom left
    Billboard billboard = Billboard::None;
    int order = 0;
    bool soft = false;  // for glows and shadows, whose faint parts must show
    bool outlined = false;
};

}
