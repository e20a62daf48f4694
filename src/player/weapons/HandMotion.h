#pragma once

#include "Prelude.h"

namespace player {

class PlayerWeaponInventory;
class WeaponBehaviour;

/// On the player's hand: it kicks at each shot, sinks for a reload, and brings each new weapon up from below.
class HandMotion final : public Component {
public:
    static void Describe(Schema<HandMotion>& schema);

private:
    void OnStart() override;
    void OnLateFrame() override;

    void TakeUp(WeaponBehaviour& weapon);
    void Kick();

    // Each pose is told as a move and a turn (Euler degrees) away from where the hand rests.
    Vec3 kickMove{0};
    Vec3 kickTurn{0};
    Vec3 loweredMove{0};
    Vec3 loweredTurn{0};
    float settleRate = 1;  // of the way that is left, a second

    Ref<PlayerWeaponInventory> _inventory;
    Ref<WeaponBehaviour> _weapon;
    Vec3 _restPosition{0};
    Quat _restRotation = kNoRotation;
    float _kick = 0;
    float _lowered = 0;
};

}
