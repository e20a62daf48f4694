#pragma once

#include "Prelude.h"

namespace platform {
class AudioClip;
class Sprite;
}

namespace model {

/// The picture, voice and collider of a flat character.
struct Entity2dSettings {
    static void Describe(Schema<Entity2dSettings>& schema);

    const Sprite* EntitySprite = nullptr;
    Vec3 EntitySpriteScale{0};
    Vec3 EntitySpriteOffset{0};
    const AudioClip* EntityClip = nullptr;
    Vec3 EntityColliderSize{0};
    Vec3 EntityColliderCenter{0};
};

}
