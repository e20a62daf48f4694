#pragma once

#include "Prelude.h"

namespace platform {
class AudioClip;
class AudioSource;
}

namespace vehicles {

class TankTurretShoot;

/// While enabled, plays the shot sound once for each shell of the gun beside it.
class TankAudio final : public Component {
public:
    static void Describe(Schema<TankAudio>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnShoot();

    const AudioClip* shootClip = nullptr;

    Ref<AudioSource> _source;
    Ref<TankTurretShoot> _tankTurretShoot;
};

}
