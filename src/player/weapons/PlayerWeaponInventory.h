#pragma once

#include <vector>

#include "Prelude.h"
#include "model/IFactory.h"
#include "platform/inject/Container.h"

namespace model {
class CreatedObject;
class CreatedObject_SO;
}

namespace player {

class PlayerUIController;
class WeaponBehaviour;

/// The player's weapons: the gravity gun and at most one more, or the single one of a gun run.
/// It shows the current one, and fires it while the fire button is held.
class PlayerWeaponInventory final : public Component, public IInjectable {
public:
    static void Describe(Schema<PlayerWeaponInventory>& schema);

    void Inject(Container& container) override;

    /// Null while the player has none.
    WeaponBehaviour* CurrentWeapon() const;
    /// Whether the gravity gun is in hand.
    bool IsDefaultWeapon() const;

    /// Replaces the first weapon, even the gravity gun.
    void AddWeaponLocally(const model::CreatedObject_SO& entry);
    /// Shoots without the fire button; the weapon keeps its own pace.
    void TriggerShoot();

private:
    void OnCreate() override;
    void OnFrame() override;

    /// Takes a choice from the catalogue or a pickup stand: a weapon goes into the hand, anything else brings the
    /// gravity gun back.
    void OnCellSelected(const model::CreatedObject_SO& entry);
    void AddWeapon(const model::CreatedObject_SO& entry);
    void SpawnWeapon(const model::CreatedObject_SO& entry);
    void TakeIn(WeaponBehaviour& weapon);
    void Discard(size_t slot);

    void NextWeapon();
    void PrevWeapon();
    void SwitchTo(size_t slot);
    void UpdateWeapon();

    Ref<PlayerUIController> _playerUIController;
    Ref<SceneObject> weaponHolder;  // its children are the first weapons
    const model::CreatedObject_SO* defaultWeapon = nullptr;

    std::vector<Ref<WeaponBehaviour>> _weapons;
    size_t _currentIndex = 0;
    bool _isFirstModelSelected = false;
    Ref<model::IFactory<model::CreatedObject>> _factory;
};

}
