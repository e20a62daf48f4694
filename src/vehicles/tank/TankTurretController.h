#pragma once

#include "Prelude.h"

namespace vehicles {

class TankAudio;
class TankTurretShoot;

/// Aims a driven tank's turret with any drag on the screen, and switches its gun on and off with boarding.
class TankTurretController final : public Component {
public:
    static void Describe(Schema<TankTurretController>& schema);

    Ref<SceneObject> TurretHead;  ///< turns left and right
    Ref<SceneObject> Turret;      ///< the barrel, which tilts without limit

private:
    void OnCreate() override;
    void OnFrame() override;

    void OnCarEnter() { SetDriven(true); }
    void OnCarExit() { SetDriven(false); }
    void SetDriven(bool isDriven);

    // Degrees for each unit of pointer movement.
    float horizontalSpeed = 0;
    float verticalSpeed = 0;

    bool _canMove = false;
    Ref<TankTurretShoot> _tankTurretShoot;
    Ref<TankAudio> _tankAudio;
};

}
