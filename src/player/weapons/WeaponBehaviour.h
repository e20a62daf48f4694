#pragma once

#include "Prelude.h"
#include "model/IFactory.h"
#include "platform/inject/Container.h"

namespace platform {
class AudioClip;
class AudioSource;
class ParticleEffect;
}

namespace model {
class CreatedObject;
class CreatedObject_SO;
}

namespace player {

class PlayerUIController;

/// Anything that the player holds and fires: its pace, its clip and reload, and its projectiles.
/// A hand weapon is this class as it stands. Its time passes only while it is in hand.
class WeaponBehaviour : public Component, public IInjectable {
public:
    static void Describe(Schema<WeaponBehaviour>& schema);

    Event<> OnFired;

    void Inject(Container& container) override;
    /// A weapon that is given no `factory` gets it by injection.
    void SetUpWeapon(model::IFactory<model::CreatedObject>* factory, const model::CreatedObject_SO& weaponSo);
    void SetUpUiController(PlayerUIController& playerUIController, SceneObject& player) {
        OnUiControllerSet(playerUIController, player);
    }
    virtual void OnUiControllerSet(PlayerUIController& playerUIController, SceneObject& player);

    /// Nothing before the shot interval has passed, and only the sound during a reload.
    virtual void OnShoot();
    void Shoot() { OnShoot(); }

    const model::CreatedObject_SO* WeaponSO() const { return _weaponSo; }
    float Recoil() const { return recoil; }
    bool IsReload() const { return _isReload; }
    /// As of the weapon's last frame.
    bool CanShoot() const { return _canShoot; }

protected:
    void OnCreate() override;
    void OnFrame() override;

    Ref<AudioSource> _source;
    Ref<PlayerUIController> _playerUIController;
    Ref<SceneObject> _playerMovement;
    Ref<model::IFactory<model::CreatedObject>> _factory;
    float _timeBetweenShotsCounter = 0;

private:
    void FireProjectile();
    void AdvanceReload();

    Ref<SceneObject> muzzle;
    Ref<ParticleEffect> muzzlefFlash;
    bool isShootable = false;
    float recoil = 1;  // how hard the hand is kicked, where a pistol is 1
    const AudioClip* _reloadClip = nullptr;

    const model::CreatedObject_SO* _weaponSo = nullptr;
    const model::CreatedObject_SO* _projectile = nullptr;
    const AudioClip* _shootClip = nullptr;
    float _timeBetweenShots = 0;  // seconds
    float _reloadTime = 0;        // seconds
    int _damage = 0;
    float _projectileSpeed = 0;
    int _clipCapacityMax = 0;

    int _clipCapacity = 0;  // shots left
    float _reloadTimeCounter = 0;
    bool _isReload = false;
    bool _canShoot = false;
    Ref<SceneObject> _cameraMainTransform;
};

}
