/*
 * Keeps the weapons under the holder in a list and shows the one at the current index. Choices
 * from catalogue cells and pickup stands reach one handler, which either spawns a weapon through
 * the injected factory and makes it current, or goes back to slot 0. On each frame the fire button
 * and the current weapon's state decide together whether to shoot. List and index are separate, so
 * code that changes the list must also see that the right model is active.
 */
#include "player/weapons/PlayerWeaponInventory.h"

#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "modes/pickups/PickableItem.h"
#include "platform/ui/widgets/Button.h"
#include "player/PlayerUIController.h"
#include "player/controls/JSCustomButton.h"
#include "player/tools/PlayerDragging.h"
#include "player/weapons/WeaponBehaviour.h"
#include "shell/catalogue/cells/ModelCell.h"

namespace player {
namespace {

using model::CreatedObject_SO;

// Slots are positions in _weapons. OnCreate takes the holder's children in their order, so the
// gravity gun has to be the first child for this constant to hold.
constexpr size_t kGravityGunSlot = 0;
constexpr size_t kHandWeaponSlot = 1;

void PutOnLayer(SceneObject& object, Layer layer) {
    object.SetLayer(layer);
    for (SceneObject* child : object.Children()) PutOnLayer(*child, layer);
}

}

void PlayerWeaponInventory::Describe(Schema<PlayerWeaponInventory>& schema) {
    schema.Field("_playerUIController", &PlayerWeaponInventory::_playerUIController).Required();
    schema.Field("weaponHolder", &PlayerWeaponInventory::weaponHolder).Required();
    schema.Field("defaultWeapon", &PlayerWeaponInventory::defaultWeapon).Required();
}

void PlayerWeaponInventory::Inject(Container& container) {
    _factory = container.Resolve<model::IFactory<model::CreatedObject>>();
}

void PlayerWeaponInventory::OnCreate() {
    _playerUIController->NextButton->OnClick.Subscribe(*this, &PlayerWeaponInventory::NextWeapon);
    _playerUIController->PrevButton->OnClick.Subscribe(*this, &PlayerWeaponInventory::PrevWeapon);
    shell::ModelCell::OnCellSelected.Subscribe(*this, &PlayerWeaponInventory::OnCellSelected);
    modes::PickableItem::OnItemPick.Subscribe(*this, &PlayerWeaponInventory::OnCellSelected);
    for (const SceneObject* child : weaponHolder->Children()) TakeIn(child->Require<WeaponBehaviour>());
}

void PlayerWeaponInventory::OnFrame() {
    WeaponBehaviour* weapon = CurrentWeapon();
    if (weapon == nullptr) return;

    JSCustomButton& fireButton = *_playerUIController->ShootButton;
    // Until the first choice, this class leaves the button's visibility alone.
    if (_isFirstModelSelected) {
        // The gravity gun hides the button while it carries; when it is current, its rule holds over this one
        // whichever of the two writes last, so the button does not depend on the order of the frame's steps.
        const auto* dragging = GetComponent<PlayerDragging>();
        const bool gunIsCarrying = IsDefaultWeapon() && dragging != nullptr && dragging->IsDragging();
        fireButton.Object().SetActive(!weapon->IsReload() && !gunIsCarrying);
    }
    // A held button asks again on every frame, and the weapon's interval sets the pace: with 0.5 s
    // between shots and frames of 0.1 s, about every fifth frame fires.
    if (fireButton.IsButtonPressed() && !weapon->IsReload() && weapon->CanShoot()) weapon->OnShoot();
}

WeaponBehaviour* PlayerWeaponInventory::CurrentWeapon() const {
    return _currentIndex < _weapons.size() ? _weapons[_currentIndex].Get() : nullptr;
}

// Entries are compared by address, so a different entry with equal contents does not count. A
// weapon that never went through SetUpWeapon has a null entry and is not the default either.
bool PlayerWeaponInventory::IsDefaultWeapon() const {
    const WeaponBehaviour* weapon = CurrentWeapon();
    return weapon != nullptr && weapon->WeaponSO() == defaultWeapon;
}

void PlayerWeaponInventory::TriggerShoot() {
    if (WeaponBehaviour* weapon = CurrentWeapon()) weapon->OnShoot();
}

void PlayerWeaponInventory::OnCellSelected(const CreatedObject_SO& entry) {
    if (entry.GetCreatedObjectType() == model::CreatedObjectType::Weapon) {
        AddWeapon(entry);
        _playerUIController->PrevButton->Object().SetActive(true);
    } else {
        SwitchTo(kGravityGunSlot);
    }
    _isFirstModelSelected = true;
}

void PlayerWeaponInventory::AddWeapon(const CreatedObject_SO& entry) {
    // Once the list holds something, choosing the default weapon only switches to slot 0 and
    // spawns no second copy.
    if (!_weapons.empty() && &entry == defaultWeapon) {
        SwitchTo(kGravityGunSlot);
        return;
    }
    // Making room first keeps the list at two: from [gun, A], choosing B drops A, appends B and
    // selects index 1. From an empty list nothing is dropped and the new weapon gets index 0.
    if (_weapons.size() > kHandWeaponSlot) Discard(kHandWeaponSlot);
    SpawnWeapon(entry);
    SwitchTo(_weapons.size() - 1);  // its own slot: a list that was empty has no slot 1
}

void PlayerWeaponInventory::AddWeaponLocally(const CreatedObject_SO& entry) {
    if (!_weapons.empty()) Discard(0);
    SpawnWeapon(entry);
    _weapons.front()->Object().SetActive(true);
}

void PlayerWeaponInventory::SpawnWeapon(const CreatedObject_SO& entry) {
    SceneObject& root = _factory->Spawn(entry, Object()).Object();
    // The parent is set first because the offset and rotation below are local, so they count from
    // the holder.
    root.SetParent(&*weaponHolder, Keep::LocalPlacement);
    root.SetLocalPosition(entry.WeaponSettings.WeaponOffset);
    root.SetLocalRotation(kNoRotation);
    PutOnLayer(root, weaponHolder->GetLayer());  // the same model also lies on pickup stands, in the world
    TakeIn(*Ref(root.GetComponentInChildren<WeaponBehaviour>()));
}

void PlayerWeaponInventory::TakeIn(WeaponBehaviour& weapon) {
    weapon.OnUiControllerSet(*_playerUIController, Object());
    _weapons.emplace_back(weapon);
}

void PlayerWeaponInventory::Discard(size_t slot) {
    // A spawned weapon is a model inside a root, and the root goes too.
    for (SceneObject* held : weaponHolder->Children()) {
        if (_weapons[slot]->Object().IsUnder(*held)) held->Destroy();
    }
    // The loop above reads _weapons[slot], so the erase has to come after it. Later weapons move
    // down one slot and _currentIndex is not adjusted, which is why AddWeapon follows with
    // SwitchTo.
    _weapons.erase(_weapons.begin() + static_cast<std::ptrdiff_t>(slot));
}

void PlayerWeaponInventory::NextWeapon() {
    if (!_weapons.empty()) SwitchTo((_currentIndex + 1) % _weapons.size());
}

// The size is added before 1 is taken away because size_t cannot go below zero: index 0 of 2 gives
// (0 + 2 - 1) % 2 = 1. The empty test keeps the modulo from dividing by zero.
void PlayerWeaponInventory::PrevWeapon() {
    if (!_weapons.empty()) SwitchTo((_currentIndex + _weapons.size() - 1) % _weapons.size());
}

void PlayerWeaponInventory::SwitchTo(size_t slot) {
    _currentIndex = slot;
    UpdateWeapon();
}

// Hiding all of them first leaves at most one active. An index past the end of the list leaves
// them all hidden.
void PlayerWeaponInventory::UpdateWeapon() {
    for (const Ref<WeaponBehaviour>& weapon : _weapons) weapon->Object().SetActive(false);
    if (WeaponBehaviour* current = CurrentWeapon()) current->Object().SetActive(true);
}

}
