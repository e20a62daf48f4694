/*
 * Paces a weapon's shots, counts its clip down and runs its reload. SetUpWeapon copies the
 * settings out of the weapon's entry, and OnUiControllerSet supplies the button and the player
 * that reloading and firing use. OnFrame advances the timers; OnShoot checks them, plays the sound
 * and sends off a projectile, and the shot that empties the clip starts the reload that OnFrame
 * then finishes. Entry, factory, UI controller and player must all be in place before a shootable
 * weapon fires.
 */
#include "player/weapons/WeaponBehaviour.h"

#include <algorithm>

#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "player/PlayerUIController.h"
#include "player/controls/JSCustomButton.h"
#include "player/weapons/projectiles/WeaponProjectile.h"

namespace player {

void WeaponBehaviour::Describe(Schema<WeaponBehaviour>& schema) {
    schema.Field("muzzle", &WeaponBehaviour::muzzle);
    schema.Field("muzzlefFlash", &WeaponBehaviour::muzzlefFlash);
    schema.Field("isShootable", &WeaponBehaviour::isShootable);
    schema.Field("recoil", &WeaponBehaviour::recoil).AtLeast(0);
    schema.Field("_reloadClip", &WeaponBehaviour::_reloadClip);
    schema.Action("Shoot", &WeaponBehaviour::Shoot);
    schema.Needs<AudioSource>();
    // FireProjectile uses both references without testing them, so a shootable weapon must have
    // them. One that does not shoot may leave them empty.
    schema.Check([](const WeaponBehaviour& weapon) {
        const bool isComplete = !weapon.isShootable || (weapon.muzzle && weapon.muzzlefFlash);
        return isComplete ? "" : "a weapon that shoots needs a muzzle and a muzzlefFlash";
    });
}

void WeaponBehaviour::OnCreate() {
    _source = Require<AudioSource>();
    if (!_playerUIController) _playerUIController = Object().GetComponentInParent<PlayerUIController>();
}

void WeaponBehaviour::Inject(Container& container) {
    _factory = container.Resolve<model::IFactory<model::CreatedObject>>();
}

void WeaponBehaviour::SetUpWeapon(model::IFactory<model::CreatedObject>* factory,
                                  const model::CreatedObject_SO& weaponSo) {
    // A null factory leaves the present one in place. The entry is kept by pointer, so it must
    // outlive the weapon.
    if (factory != nullptr) _factory = factory;
    _weaponSo = &weaponSo;
    const model::WeaponSettings& settings = weaponSo.WeaponSettings;
    _projectile = settings.Projectile;
    _timeBetweenShots = settings.TimeBetweenShots;
    _damage = settings.ProjectileDamage;
    _projectileSpeed = settings.ProjectileSpeed;
    _reloadTime = settings.ReloadTime;
    _clipCapacity = _clipCapacityMax = settings.ClipCapacity;
    _shootClip = settings.AudioClip;
}

void WeaponBehaviour::OnUiControllerSet(PlayerUIController& playerUIController, SceneObject& player) {
    _playerUIController = playerUIController;
    _playerMovement = player;
}

void WeaponBehaviour::OnFrame() {
    // The cap makes the counter land exactly on the interval: with 0.5 s and frames of 0.2 s it
    // goes 0.2, 0.4, 0.5. It starts at 0, so the first shot waits a full interval too.
    _timeBetweenShotsCounter = std::min(_timeBetweenShotsCounter + DeltaTime(), _timeBetweenShots);
    // Worked out before the reload advances, so on the frame that ends a reload this is still
    // false, and it can turn true only on the next one.
    _canShoot = _timeBetweenShotsCounter >= _timeBetweenShots && !_isReload;
    if (_isReload) AdvanceReload();
}

void WeaponBehaviour::AdvanceReload() {
    // Repeated on each frame of the reload, so a press made meanwhile is cleared as well.
    _playerUIController->ShootButton->DeactivatePressedStatus();
    _reloadTimeCounter += DeltaTime();
    if (_reloadTimeCounter < _reloadTime) return;
    _isReload = false;
    _clipCapacity = _clipCapacityMax;
    _reloadTimeCounter = 0;
}

void WeaponBehaviour::OnShoot() {
    if (_timeBetweenShotsCounter < _timeBetweenShots) return;
    _source->PlayOneShot(_shootClip);
    // Reset before the reload test, so the sound made during a reload keeps to the shot interval
    // too. OnFired is raised only outside a reload, but also for weapons that launch nothing.
    _timeBetweenShotsCounter = 0;
    if (_isReload) return;
    if (isShootable) FireProjectile();
    OnFired.Raise();
}

void WeaponBehaviour::FireProjectile() {
    if (_projectile == nullptr) throw std::logic_error("the weapon's entry names no Projectile");
    // Not when it is made: a weapon may be taken from a stand during a ride, while the player's camera is off.
    if (const Camera* camera = Camera::Main(GetWorld())) _cameraMainTransform = camera->Object();
    muzzlefFlash->Play();
    model::CreatedObject& shot = _factory->Spawn(*_projectile, *_playerMovement);
    shot.Object().SetPosition(muzzle->Position());
    // The shot that takes the last round starts the reload: a clip of 3 counts 2, 1, 0 and reloads
    // after the third. A capacity of 0 gives -1, so each shot is followed by a reload.
    if (--_clipCapacity <= 0) {
        _source->PlayOneShot(_reloadClip);
        _isReload = true;
    }
    const model::ProjectileSettings& settings = _projectile->ProjectileSettings;
    // With no main camera at this moment, the one remembered from an earlier shot still gives the
    // direction.
    shot.Require<WeaponProjectile>().SetUpBullet(_damage, _projectileSpeed, _cameraMainTransform->EulerAngles(),
                                                 settings.HitEffect, settings.FallDirection, settings.TimeToExplode);
}

}
