#pragma once

#include "Prelude.h"
#include "model/IFactory.h"

namespace platform {
class Button;
}
namespace model {
class CreatedObject;
}

namespace vehicles {

/// A gun that fires one projectile for each click of a panel's fire button, and shows its reload as that button's
/// fill. All vehicles of a kind share the button, so a gun answers it only while it is armed.
class VehicleGun : public Component {
public:
    static void Describe(Schema<VehicleGun>& schema);

    void OnShoot();
    void FillShootImage();

    /// Raised at each shot, before the projectile is spawned.
    Event<> OnShootEvent;

protected:
    /// How one projectile starts out.
    struct Launch {
        Vec3 position;
        Quat rotation;
        Vec3 angles;  ///< for the projectile's own set-up
    };

    /// It starts unloaded.
    void Arm(Button& shootButton);
    void Disarm();

    const model::CreatedObject_SO* _projectile = nullptr;  // each gun describes it under a name of its own
    Ref<model::IFactory<model::CreatedObject>> _factory;
    Ref<Button> _shootButton;

private:
    virtual Launch NextLaunch() const = 0;

    void OnFrame() override;

    bool IsLoaded() const { return _reloadTimeCounter >= reloadTime; }
    void Reload();

    int projectileDamage = 50;
    float projectileSpeed = 50;
    float reloadTime = 0;  // seconds

    float _reloadTimeCounter = 0;
    bool _canShoot = false;
    Tween _fill;
};

}
