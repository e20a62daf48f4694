/*
 * Spawns the model chosen in the catalogue where the crosshair meets the ground mask, and deletes
 * the spawned object aimed at. Selecting a cell stores the entry that a later shot spawns, while a
 * per-frame ray keeps the aimed object outlined as the target for the delete button and the
 * toolbar's commands. Spawning and deleting both wait for a beam to widen, so the aim can change
 * in between. Deletion and the all-fight command each have a stock of free uses, after which the
 * press goes to the advert service instead.
 */
#include "player/tools/GravityGunRaycast.h"

#include "creatures/combat/CreatedEntityObjectActionBehaviour.h"
#include "model/CreatedObject.h"
#include "model/CreatedObject_SO.h"
#include "model/IFactory.h"
#include "modes/pickups/PickableItem.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/widgets/Button.h"
#include "player/PlayerUIController.h"
#include "player/controls/JSCustomButton.h"
#include "player/tools/PlayerDragging.h"
#include "player/tools/ToolBar.h"
#include "services/adverts/Ads.h"
#include "shell/catalogue/ModelsMenuController.h"
#include "shell/catalogue/cells/ModelCell.h"

namespace player {
namespace {

using model::CreatedObject;
using model::CreatedObjectType;

constexpr int kSpawnsForAFight = 2;
constexpr float kAllFightButtonGrowSeconds = 0.75F;

/// A prop may keep its colliders on its model, one step below it: looking at its own object alone, the gun could
/// neither outline nor delete such a prop.
CreatedObject* SpawnedObjectOf(const SceneObject& hit) {
    // The hit object itself comes first, then its parent and no further, so colliders nested two
    // steps down are not recognised. Null means that the hit belongs to no spawned object.
    if (auto* spawned = hit.GetComponent<CreatedObject>()) return spawned;
    return hit.Parent() != nullptr ? hit.Parent()->GetComponent<CreatedObject>() : nullptr;
}

/// The last free use puts the advert badge on the button, and fills the stock that the advert will open.
void CountUse(int& usesLeft, int stock, bool& needsAdvert, SceneObject& badge) {
    // With a stock of 3, the third use reaches 0, sets the flag and refills to 3. The next counted
    // use leaves 2, which clears the flag and hides the badge again.
    needsAdvert = --usesLeft <= 0;
    badge.SetActive(needsAdvert);
    if (needsAdvert) usesLeft = stock;
}

}

void GravityGunRaycast::Describe(Schema<GravityGunRaycast>& schema) {
    using Gun = GravityGunRaycast;
    schema.Base<WeaponBehaviour>();
    schema.Field("animateImageTweenData", &Gun::animateImageTweenData);
    // The icon, its parent and the puff effect may be left unset, so code that uses them has to
    // check first.
    schema.Field("currentObjectIconSpriteRenderer", &Gun::currentObjectIconSpriteRenderer);
    schema.Field("currentObjectIconSpriteRendererParent", &Gun::currentObjectIconSpriteRendererParent);
    schema.Field("rayLength", &Gun::rayLength).AtLeast(0);
    schema.Field("groundMask", &Gun::groundMask);
    schema.Field("lineRenderer", &Gun::lineRenderer).Required();
    schema.Field("rayWidth", &Gun::rayWidth).AtLeast(0);
    schema.Field("timeToAppearRay", &Gun::timeToAppearRay).AtLeast(0);
    schema.Field("appearEase", &Gun::appearEase);
    schema.Field("_spawnAudio", &Gun::_spawnAudio).Required();
    schema.Field("puffEffect", &Gun::puffEffect);
    schema.Field("_weaponSettings", &Gun::_weaponSettings).Required();
    schema.Field("_playerDragging", &Gun::_playerDragging).Required();
    schema.Field("modelsMenuController", &Gun::modelsMenuController).Required();
    schema.Field("_deleteButtonAdIcon", &Gun::_deleteButtonAdIcon).Required();
    schema.Field("AttackButtonAdIcon", &Gun::AttackButtonAdIcon).Required();
}

void GravityGunRaycast::OnCreate() {
    WeaponBehaviour::OnCreate();
    Instance = this;
    ToolBar::OnToolBarActionChanged.Subscribe(*this, &GravityGunRaycast::OnToolBarActionChanged);
    if (currentObjectIconSpriteRendererParent) {
        SceneObject& holder = currentObjectIconSpriteRendererParent->Object();
        holder.SetActive(false);
        // Only x is kept, as the icon is scaled evenly. Each pulse starts from and returns to this
        // size, so quick selections cannot make the icon creep larger.
        _iconStartScale = holder.LocalScale().x;
    }
    _crosshair = Crosshair(GetWorld());
    // The beam is hidden by having no width; TweenBeam opens and closes it.
    lineRenderer->startWidth = 0;
    SetUpWeapon(nullptr, *_weaponSettings);
    shell::ModelCell::OnCellSelected.Subscribe(*this, &GravityGunRaycast::OnCellSelected);
    modes::PickableItem::OnItemPick.Subscribe(*this, &GravityGunRaycast::OnItemPick);
}

void GravityGunRaycast::OnUiControllerSet(PlayerUIController& playerUIController, SceneObject& player) {
    WeaponBehaviour::OnUiControllerSet(playerUIController, player);
    playerUIController.DeleteButton->OnClick.Subscribe(*this, &GravityGunRaycast::DeleteModel);
}

void GravityGunRaycast::OnStart() {
    // Both stocks must be full before the first use: counted from 0, it would give -1 and ask for
    // an advert at once.
    _freeDeleteCounter = _freeDeleteCounterMax;
    FreeAttackCounter = FreeAttackCounterMax;
}

void GravityGunRaycast::OnFrame() {
    WeaponBehaviour::OnFrame();
    // Runs before the check for the UI, so the outline works without one and the delete button
    // below reflects this frame's aim.
    CheckOutline();
    if (!_playerUIController) return;
    _playerUIController->DeleteButton->Interactable = static_cast<bool>(_createdObject);
    _playerUIController->ShootButton->Object().SetActive(!_playerDragging->IsDragging());
}

void GravityGunRaycast::OnCellSelected(const model::CreatedObject_SO& entry) {
    if (currentObjectIconSpriteRendererParent) PulseIcon();
    // A weapon still pulses the icon, but leaves the previous model selected for spawning.
    if (entry.GetCreatedObjectType() == CreatedObjectType::Weapon) return;
    _createdObjectSo = &entry;
    if (currentObjectIconSpriteRenderer) currentObjectIconSpriteRenderer->sprite = entry.ModelIcon;
}

void GravityGunRaycast::PulseIcon() {
    currentObjectIconSpriteRendererParent->Object().SetActive(true);
    const float peak = _iconStartScale * animateImageTweenData.ScaleFactor;
    // A start scale of 0.5 and a factor of 1.2 grow the icon to 0.6; the way back begins only once
    // that is complete.
    ScaleIcon(_iconStartScale, peak).OnComplete(*this, [this, peak] { ScaleIcon(peak, _iconStartScale); });
}

Tween GravityGunRaycast::ScaleIcon(float from, float to) {
    _tween = TweenScale(currentObjectIconSpriteRendererParent->Object(), to, animateImageTweenData.AnimationDuration);
    return _tween.From(from).Eased(animateImageTweenData.AnimationEase);
}

void GravityGunRaycast::CheckOutline() {
    const SceneObject* hit = _crosshair.AimedObject(rayLength, groundMask);
    if (hit == nullptr) return;  // looking at the sky keeps the aim
    auto* aimed = SpawnedObjectOf(*hit);
    // An unchanged aim leaves the outline alone. A hit on plain ground gives null here, which
    // drops the old target, unlike a miss.
    if (_createdObject == aimed) return;

    if (_createdObject) _createdObject->DisableOutline();
    _createdObject = aimed;
    if (_createdObject) _createdObject->EnableOutline();
}

Tween GravityGunRaycast::TweenBeam(float fromWidth, float toWidth) {
    LineRenderer& beam = *lineRenderer;
    const auto setWidth = [&beam](float width) { beam.startWidth = width; };
    return TweenValue(beam, fromWidth, toWidth, timeToAppearRay, setWidth).Eased(appearEase);
}

void GravityGunRaycast::OnShoot() {
    WeaponBehaviour::OnShoot();
    _spawnAudio->PlayOneShot(_spawnAudio->Clip);
    if (_createdObjectSo == nullptr) {
        // With nothing selected yet, the shot opens the catalogue instead of spawning.
        modelsMenuController->TriggerOpen();
    } else {
        SpawnModel();
    }
}

// Runs across several frames: whatever is read after the wait may differ from what it was when the
// shot was fired.
Task GravityGunRaycast::SpawnModel() {
    LogInfo("Spawn Start");
    if (_createdObjectSo->Model() == nullptr) co_return;
    _timeBetweenShotsCounter = 0;
    // Shots are counted before the ray is cast, so one that meets no ground counts too. The second
    // shot brings up the button, and later ones merely repeat the same steps.
    if (++_spawnCounter >= kSpawnsForAFight) {
        _playerUIController->AllFightButton->SetActive(true);
        TweenScale(*_playerUIController->AllFightButton, 1, kAllFightButtonGrowSeconds);
    }

    const Tween widening = TweenBeam(0, rayWidth);
    co_await widening;
    // Cast only now, so the model lands where the player looks once the beam is wide, not where
    // the shot began.
    const std::optional<RayHit> hit = _crosshair.Cast(rayLength, groundMask);
    // The selection may have changed during the wait to an entry without a model, hence the second
    // check.
    if (hit && _createdObjectSo->Model() != nullptr) SpawnAt(hit->point);
    TweenBeam(rayWidth, 0);
}

void GravityGunRaycast::SpawnAt(const Vec3& point) {
    LogInfo("Spawn");
    CreatedObject& spawned = _factory->Spawn(*_createdObjectSo, *_playerMovement);
    // Only the camera's turn about the vertical is used, so a player looking down at the ground
    // still gets an upright model.
    const float heading = _crosshair.MainCamera().Object().EulerAngles().y;
    spawned.Object().SetPositionAndRotation(point + _createdObjectSo->SpawnOffset, AngleAxis(heading, kUp));
    // Remembered so that toolbar commands have a creature to address when none is aimed at;
    // spawning a prop does not replace it.
    if (spawned.CreatedObjectType == CreatedObjectType::Entity) _lastCreatedObject = spawned;
    PuffAt(point);
}

// Once the free uses are spent, nothing is deleted here: the request goes to the advert service,
// if there is one.
void GravityGunRaycast::DeleteModel() {
    if (!_deleteButtonNeedAd) return DeleteModelWithoutAd();
    if (services::Ads::Singleton) services::Ads::Singleton->DeleteModel();
}

void GravityGunRaycast::DeleteModelWithoutAd() {
    if (Object().IsActive() && _createdObject) {
        // The ray is captured at the press, so turning away while the beam widens does not change
        // the line of deletion.
        TweenBeam(0, rayWidth).OnComplete(*this, [this, ray = _crosshair.GetRay()] {
            DeleteAlong(ray);
            TweenBeam(rayWidth, 0);
        });
    }
    CountUse(_freeDeleteCounter, _freeDeleteCounterMax, _deleteButtonNeedAd, *_deleteButtonAdIcon);
}

void GravityGunRaycast::DeleteAlong(const Ray& ray) {
    // Cast afresh when the beam is done, so what gets deleted is whatever stands on the ray then,
    // which need not be the outlined object.
    const std::optional<RayHit> hit = GetWorld().Get<Physics>().Raycast(ray, rayLength, groundMask);
    auto* target = hit ? SpawnedObjectOf(hit->collider->Object()) : nullptr;
    // Covers a miss, a hit on plain ground, and bosses, which can be outlined but not deleted.
    if (target == nullptr || target->CreatedObjectType == CreatedObjectType::Boss) return;
    if (Object().IsUnder(target->Object())) return;  // a vehicle that the player has boarded during the beam

    // The position is read before the object is destroyed.
    PuffAt(target->Object().Position());
    target->Object().Destroy();
    if (_createdObject) _createdObject->DisableOutline();  // the aim may have moved on to another during the beam
    _createdObject = nullptr;
}

void GravityGunRaycast::PuffAt(const Vec3& point) {
    if (puffEffect != nullptr) GetWorld().Instantiate(*puffEffect, point);
}

void GravityGunRaycast::OnToolBarActionChanged(ToolBarAction action) {
    // Handled before the target is looked up, since this command needs none.
    if (action == ToolBarAction::AllFight) {
        AllAtack();
        return;
    }
    // The aimed object takes precedence even if it is a prop. Having no action behaviour, it then
    // ends the command rather than passing it to the last creature.
    const Ref<CreatedObject>& target = _createdObject ? _createdObject : _lastCreatedObject;
    if (!target || !target->CreatedEntityObjectActionBehaviour) return;

    auto& commands = *target->CreatedEntityObjectActionBehaviour;
    if (action == ToolBarAction::Idle) commands.OnIdleAction();
    if (action == ToolBarAction::WalkToMe) commands.OnWalkToMeAction();
    if (action == ToolBarAction::Fight) commands.OnFightAction();
}

void GravityGunRaycast::AllAtack() {
    if (!AttackButtonNeedAd) return AllAttackWithoutAd();
    if (services::Ads::Singleton) services::Ads::Singleton->AttackAll();
}

// Does not test the advert flag itself, so a direct call goes through even when AllAtack would ask
// for an advert. Its counter, flag and badge are separate from those of deletion, so using up one
// stock leaves the other as it was.
void GravityGunRaycast::AllAttackWithoutAd() {
    OnAllFightAction.Raise();
    CountUse(FreeAttackCounter, FreeAttackCounterMax, AttackButtonNeedAd, *AttackButtonAdIcon);
}

}
