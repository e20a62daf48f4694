#include "player/possession/EntityController.h"

#include "creatures/CreatedEntityObjectMovement.h"
#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/ui/widgets/Joystick.h"
#include "player/controls/FixedTouchField.h"
#include "player/movement/PlayerMovement.h"
#include "player/possession/EntityController_UI.h"
#include "services/analytics/AnalyticsEventManager.h"

namespace player {
namespace {

constexpr float kWaistHeight = 1;
constexpr float kFootGap = 0.15F;  // feet stand this far off a steep slope
constexpr float kWallGap = 0.5F;

}

void EntityController::Describe(Schema<EntityController>& schema) {
    schema.Field("rayLength", &EntityController::rayLength).AtLeast(0);
    schema.Field("rayLayer", &EntityController::rayLayer);
    schema.Field("attackOffset", &EntityController::attackOffset);
    schema.Field("attackColliderSize", &EntityController::attackColliderSize);
    schema.Field("attackLayer", &EntityController::attackLayer);
    schema.Field("groundLayer", &EntityController::groundLayer);
    schema.Field("fallSpeed", &EntityController::fallSpeed).AtLeast(0);
    schema.Field("inputMultiplier", &EntityController::inputMultiplier);
    schema.Field("controlJoystick", &EntityController::controlJoystick).Required();
    schema.Field("controlVirtualCamera", &EntityController::controlVirtualCamera).Required();
    schema.Field("controlCamera", &EntityController::controlCamera).Required();
    schema.Field("controlledEntityTouchField", &EntityController::controlledEntityTouchField).Required();
    schema.Field("entityControllerUI", &EntityController::entityControllerUI).Required();
    schema.Field("cameraParent", &EntityController::cameraParent).Required();
    schema.Field("entityCanvas", &EntityController::entityCanvas).Required();
    schema.Field("playerMovement", &EntityController::playerMovement).Required();
}

void EntityController::OnCreate() {
    _crosshair = Crosshair(GetWorld());
    entityControllerUI->GetControlButton->OnClick.Subscribe(*this, &EntityController::GetControl);
    entityControllerUI->CancelControlButton->OnClick.Subscribe(*this, &EntityController::CancelControl);
    entityControllerUI->ControlledEntityAttackButton->OnClick.Subscribe(*this,
                                                                        &EntityController::OnControlledEntityAttack);
    ShowControlScreen(false);
}

void EntityController::OnFrame() {
    // A creature destroyed without dying never hands control back, and the player would stay switched off for good.
    if (_isControlling && !_currentControlledEntity) CancelControl();

    entityControllerUI->GetControlButton->Object().SetActive(CanGetControl());
    entityControllerUI->CancelControlButton->Object().SetActive(_isControlling);
    CheckCrosshair();
    if (_isControlling) Drive();
}

void EntityController::CheckCrosshair() {
    const SceneObject* aimed = _crosshair.AimedObject(rayLength, rayLayer);
    if (aimed == nullptr) {
        _currentEntity = nullptr;
    } else if (auto* entity = aimed->GetComponent<model::CreatedObject>()) {
        _currentEntity = entity;
    }
}

void EntityController::Drive() {
    playerMovement->Object().SetPosition(ExitPoint());
    auto& movement = *_currentControlledEntity->Movement;
    movement.ControlRotate(controlledEntityTouchField->MoveX());
    movement.Move(Vec3(controlJoystick->Direction() * inputMultiplier, 0), *controlCamera);
    FallIfUnsupported();
}

/// A move leaves no vertical speed, so gravity alone would let the creature stroll on through the air.
void EntityController::FallIfUnsupported() const {
    const Ray down{_currentControlledEntity->Object().Position() + kUp * kWaistHeight, -kUp};
    if (GetWorld().Get<Physics>().Raycast(down, kWaistHeight + kFootGap, groundLayer)) return;
    _currentControlledEntity->Rigidbody->AddForce(-kUp * fallSpeed, ForceMode::VelocityChange);
}

// An exit point behind a wall or under a slope would bring the player back stuck inside it, or under the level.
Vec3 EntityController::ExitPoint() const {
    const Vec3 exit = _currentControlledEntity->OutFromControlPosition->Position();
    const Vec3 waist = _currentControlledEntity->Object().Position() + kUp * kWaistHeight;
    const Ray way{waist, Normalized(exit - waist)};
    const auto hit = GetWorld().Get<Physics>().Raycast(way, glm::distance(waist, exit), groundLayer);
    return hit ? hit->point + hit->normal * kWallGap : exit;
}

// Refused during control, or the first creature would be left in its controlled mode for good; for the dead, whose
// death is past and so could never hand control back; and for what lacks the parts that control drives.
bool EntityController::CanGetControl() const {
    if (_isControlling || !_currentEntity) return false;
    const model::CreatedObject& entity = *_currentEntity;
    return entity.Movement && entity.Attack && entity.Health && !entity.Health->IsDeadFlag();
}

void EntityController::GetControl() {
    if (!CanGetControl()) return;
    ShowControlScreen(true);
    _isControlling = true;
    _currentControlledEntity = _currentEntity;
    _currentControlledEntity->Health->OnDead.Subscribe(*this, &EntityController::CancelControl);
    _currentControlledEntity->OnControl(*controlCamera);
    _currentControlledEntity->Rigidbody->SetInterpolation(RigidBodyInterpolation::Interpolate);

    cameraParent->SetActive(true);
    controlVirtualCamera->follow = controlVirtualCamera->lookAt = _currentControlledEntity->Object();

    services::AnalyticsEventManager::OnEvent("GetControlOnEnemy", "Action", "GotControl");
    OnEntityGetControlled.Raise();
}

void EntityController::CancelControl() {
    ShowControlScreen(false);
    if (_currentControlledEntity) {
        _currentControlledEntity->Rigidbody->SetInterpolation(RigidBodyInterpolation::None);
        _currentControlledEntity->OnControlCancel();
        _currentControlledEntity->Health->OnDead.Unsubscribe(*this, &EntityController::CancelControl);
    }
    _currentControlledEntity = nullptr;
    _isControlling = false;
    cameraParent->SetActive(false);
    OnEntityControlCancel.Raise();
}

void EntityController::OnControlledEntityAttack() {
    if (!_currentControlledEntity) return;
    _currentControlledEntity->Attack->ControlAttack(attackOffset, attackColliderSize, attackLayer);
}

void EntityController::ShowControlScreen(bool show) {
    entityCanvas->SetActive(show);
    controlJoystick->Object().SetActive(show);
}

}
