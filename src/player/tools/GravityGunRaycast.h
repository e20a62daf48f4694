#pragma once

#include "Prelude.h"
#include "player/Crosshair.h"
#include "player/tools/ToolBarActions.h"
#include "player/tools/TweenData.h"
#include "player/weapons/WeaponBehaviour.h"

namespace platform {
class LineRenderer;
class SpriteRenderer;
}

namespace shell {
class ModelsMenuController;
}

namespace player {

class PlayerDragging;

/// The player's main tool. It spawns the chosen entry where the crosshair points, outlines and deletes what is aimed
/// at, and passes the tool bar's commands on to creatures.
class GravityGunRaycast final : public WeaponBehaviour {
public:
    static void Describe(Schema<GravityGunRaycast>& schema);

    static constexpr int kFreeUses = 10;

    static inline Event<> OnAllFightAction;

    static inline Ref<GravityGunRaycast> Instance;

    Ref<SceneObject> AttackButtonAdIcon;
    int FreeAttackCounter = 0;
    int FreeAttackCounterMax = kFreeUses;
    bool AttackButtonNeedAd = false;

    void OnUiControllerSet(PlayerUIController& playerUIController, SceneObject& player) override;
    void OnShoot() override;

    /// Each counts as a use even when there is nothing to act on.
    void DeleteModelWithoutAd();
    void AllAttackWithoutAd();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { _tween.Complete(); }

    /// Takes a choice from the catalogue, whichever weapon is in hand.
    void OnCellSelected(const model::CreatedObject_SO& entry);
    void OnItemPick(const model::CreatedObject_SO& entry) { OnCellSelected(entry); }
    void PulseIcon();
    Tween ScaleIcon(float from, float to);
    void CheckOutline();
    Tween TweenBeam(float fromWidth, float toWidth);

    Task SpawnModel();
    void SpawnAt(const Vec3& point);
    void DeleteModel();
    void DeleteAlong(const Ray& ray);
    void PuffAt(const Vec3& point);
    void OnToolBarActionChanged(ToolBarAction action);
    void AllAtack();

    TweenData animateImageTweenData;
    Ref<SpriteRenderer> currentObjectIconSpriteRenderer;
    Ref<SpriteRenderer> currentObjectIconSpriteRendererParent;  // the holder, which pulses
    float rayLength = 0;
    LayerMask groundMask;
    Ref<LineRenderer> lineRenderer;
    float rayWidth = 0;
    float timeToAppearRay = 0;  // seconds
    Ease appearEase = Ease::Linear;
    Ref<AudioSource> _spawnAudio;
    const Template* puffEffect = nullptr;  // left where something appears or vanishes
    const model::CreatedObject_SO* _weaponSettings = nullptr;
    Ref<PlayerDragging> _playerDragging;
    Ref<shell::ModelsMenuController> modelsMenuController;
    Ref<SceneObject> _deleteButtonAdIcon;

    Crosshair _crosshair;
    float _iconStartScale = 1;
    Tween _tween;
    const model::CreatedObject_SO* _createdObjectSo = nullptr;  // what the next shot spawns
    Ref<model::CreatedObject> _createdObject;                   // the aimed object, whose outline is on
    Ref<model::CreatedObject> _lastCreatedObject;               // obeys commands while nothing is aimed at
    int _spawnCounter = 0;
    int _freeDeleteCounter = 0;
    int _freeDeleteCounterMax = kFreeUses;
    bool _deleteButtonNeedAd = false;
};

}
