/*
 * Turns a sprite and its object's transform into a card: a centre and two half-axes, with the
 * settings for drawing it. The bounds and the drawing both start from that card, and both check
 * for a missing sprite first, because the card's size is worked out from the sprite.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace platform {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Base<Visual>();
    schema.Field("sprite", &SpriteRenderer::sprite);
    schema.Field("size", &SpriteRenderer::size).Above(0);
    schema.Field("pivot", &SpriteRenderer::pivot);
    schema.Field("billboard", &SpriteRenderer::billboard);
    schema.Field("order", &SpriteRenderer::order).AtLeast(-20).AtMost(20);
    schema.Field("soft", &SpriteRenderer::soft);
    schema.Field("outlined", &SpriteRenderer::outlined);
}

Bounds SpriteRenderer::WorldBounds() const {
    if (!sprite) return {};
    const Card card = CardAt(Object().WorldTransform());
    const Vec3 reach = glm::abs(card.right) + glm::abs(card.up);
    return {card.centre - reach, card.centre + reach};
}

void SpriteRenderer::AddTo(Scenery& scenery) const {
    if (!sprite) return;
    Card card = CardAt(Object().WorldTransform());
    // A scale of zero along x or y leaves a card with no area, so nothing is added.
    if (IsNearZero(card.right) || IsNearZero(card.up)) return;
    card.layer = Object().GetLayer();
    card.outline = outlined ? ShownOutline() : nullptr;
    scenery.cards.push_back(card);
}

Card SpriteRenderer::CardAt(const Transform& placed) const {
    // Fits the longer side to `size`: a sprite of 200 by 100 with size 2 gets an extent of 2 by 1.
    // A pivot of (0.5, 0) then puts the centre 0.5 above the object, at scale 1.
    const Vec2 extent = sprite->Size() * size / std::max(sprite->Size().x, sprite->Size().y);
    return {
        .centre = placed.TransformPoint(Vec3((0.5F - pivot) * extent, 0)),
        .right = placed.rotation * kRight * placed.scale.x * extent.x / 2.0F,
        .up = placed.rotation * kUp * placed.scale.y * extent.y / 2.0F,
        .billboard = billboard,
        .color = color,
        .sprite = sprite,
        .order = order,
        .cutOut = !soft && color.a >= 1,
    };
}

}
