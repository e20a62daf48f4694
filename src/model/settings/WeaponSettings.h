#pragma once

#include "Prelude.h"

namespace platform {
class AudioClip;
}

namespace model {

class CreatedObject_SO;

/// What a hand weapon fires, and how often.
struct WeaponSettings {
    static void Describe(Schema<WeaponSettings>& schema);

    const CreatedObject_SO* Projectile = nullptr;
    const platform::AudioClip* AudioClip = nullptr;
    float ReloadTime = 0;        // seconds
    float TimeBetweenShots = 0;  // seconds
    float ProjectileSpeed = 0;
    int ProjectileDamage = 0;
    int ClipCapacity = 0;
    Vec3 WeaponOffset{0};  // in the player's hand
};

}
