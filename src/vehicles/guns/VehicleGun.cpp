/*
 * Handles the trigger and the reload, and leaves the place and direction of each shot to the
 * derived gun's NextLaunch(). Arming starts a reload; from then on a counter grows with each
 * frame, and a click fires only once it has reached the reload time. The button's fill runs beside
 * the counter as a mere display.
 */
#include "vehicles/guns/VehicleGun.h"

#include <algorithm>

#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "platform/ui/GraphicTweens.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "player/weapons/projectiles/WeaponProjectile.h"

namespace vehicles {

void VehicleGun::Describe(Schema<VehicleGun>& schema) {
    schema.Field("projectileDamage", &VehicleGun::projectileDamage).AtLeast(0);
    schema.Field("projectileSpeed", &VehicleGun::projectileSpeed).AtLeast(0);
    schema.Field("reloadTime", &VehicleGun::reloadTime).AtLeast(0);
    schema.Field("OnShootEvent", &VehicleGun::OnShootEvent);
}

void VehicleGun::Arm(Button& shootButton) {
    // Subscribes only once and keeps the first button; subscribing at every arming would fire
    // several shots for one click.
    if (!_shootButton) {
        _shootButton = shootButton;
        shootButton.OnClick.Subscribe(*this, &VehicleGun::OnShoot);
    }
    _shootButton->Object().SetActive(true);
    _canShoot = true;
    Reload();
}

void VehicleGun::Disarm() {
    _canShoot = false;
    _fill.Kill();  // the button may serve a quicker gun next, whose fill this one's would overrun
}

void VehicleGun::OnFrame() {
    if (!_canShoot) return;
    _shootButton->Object().SetActive(true);
    _shootButton->Interactable = IsLoaded();
    // Capped at the reload time, at which the gun counts as loaded. With a reload time of 0 it is
    // loaded at once.
    _reloadTimeCounter = std::min(_reloadTimeCounter + DeltaTime(), reloadTime);
}

void VehicleGun::Reload() {
    _reloadTimeCounter = 0;
    FillShootImage();
}

void VehicleGun::FillShootImage() { _fill = TweenFill(_shootButton->GetImage(), 0, 1, reloadTime).Eased(Ease::Linear); }

void VehicleGun::OnShoot() {
    // The subscription outlasts Disarm(), so clicks meant for another gun on the shared button
    // still arrive here and must be ignored.
    if (!_canShoot || !IsLoaded()) return;
    OnShootEvent.Raise();
    Reload();

    const Launch launch = NextLaunch();
    SceneObject& shot = _factory->Spawn(*_projectile, Object()).Object();
    shot.SetPositionAndRotation(launch.position, launch.rotation);
    const model::ProjectileSettings& settings = _projectile->ProjectileSettings;
    shot.Require<player::WeaponProjectile>().SetUpBullet(projectileDamage, projectileSpeed, launch.angles,
                                                         settings.HitEffect, settings.FallDirection,
                                                         settings.TimeToExplode);
}

}
