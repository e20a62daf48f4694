#pragma once

#include "Prelude.h"
#include "player/Crosshair.h"

namespace player {
class PlayerWeaponInventory;
}

namespace modes {

/// Pulls the player's trigger whenever the crosshair rests on something with health.
class GunRunAutoShooting final : public Component {
public:
    static void Describe(Schema<GunRunAutoShooting>& schema);

private:
    void OnCreate() override;
    void OnFrame() override;

    float checkDistance = 0;
    LayerMask checkLayer;

    Ref<player::PlayerWeaponInventory> _weaponInventory;
    player::Crosshair _crosshair;
};

}
