#include "player/possession/EntityController.h"

#include "creatures/CreatedEntityObjectMovement.h"
#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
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
constexpr float kFootGap = 0.15F;   // feet stand this far off a steep slope
constexpr float kFootprint = 0.8F;  // of the body's width: no wall beside it, but all that it stands on
constexpr float kWallGap = 0.5F;
constexpr float kThinnest = 0.01F;
constexpr float kExitStep = 0.1F;  // back along the way out, while the player has no room

}

void EntityController::Describe(Schema<EntityController>& schema) {
    schema.Field("rayLength", &EntityController::rayLength).AtLeast(0);
    schema.Field("rayLayer", &EntityController::rayLayer);
    schema.Field("attackOffset", &EntityController::attackOffset);
    schema.Field("attackColliderSize", &EntityController::attackColliderSize);
    schema.Field("attackLayer", &EntityController::attackLayer);
    schema.Field("groundLayer", &EntityController::groundLayer);
    schema.Field("wallLayer", &EntityController::wallLayer);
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
    if (IsStandingOnSomething()) return;
    _currentControlledEntity->Rigidbody->AddForce(-kUp * fallSpeed, ForceMode::VelocityChange);
}

// A single ray down its middle would find thin air between the heads of a crowd that it stands on. Taken for a fall,
// that drove it into them every frame, and the friction of so hard a press ate all of the joystick's move. So the feet
// are looked for under the body's middle: a flat bottom stands on all of its face, a round one on a ball within it.
bool EntityController::IsStandingOnSomething() const {
    const model::CreatedObject& creature = *_currentControlledEntity;
    if (!creature.Collider) return true;  // nothing to fall with
    Collider& body = *creature.Collider;
    const Vec3 side = creature.Object().Right();
    const Vec3 ahead = creature.Object().Forward();
    const std::optional<Vec3> lowest = body.FurthestPoint(-kUp);
    const std::optional<Vec3> left = body.FurthestPoint(-side);
    const std::optional<Vec3> right = body.FurthestPoint(side);
    const std::optional<Vec3> back = body.FurthestPoint(-ahead);
    const std::optional<Vec3> front = body.FurthestPoint(ahead);
    if (!lowest || !left || !right || !back || !front) return true;

    // The lowest point of a flat bottom is one of its corners, and a ball round that corner finds no ground under a
    // body still half on a ledge: the fall's push then pressed it onto the edge, where it stuck.
    const Vec3 origin = creature.Object().Position();
    const Vec3 middle = origin + side * (glm::dot(*left - origin, side) + glm::dot(*right - origin, side)) / 2.0F +
                        ahead * (glm::dot(*back - origin, ahead) + glm::dot(*front - origin, ahead)) / 2.0F;
    const float width = glm::dot(*right - *left, side);
    auto& physics = GetWorld().Get<Physics>();
    std::vector<Ref<Collider>> under;
    // A flat bottom rests on all of its face, to its very edges: a ball within it would leave a band at a ledge where
    // the face still rests on the deck, and the push would pin it there.
    if (dynamic_cast<const BoxCollider*>(&body) != nullptr) {
        const std::optional<Vec3> highest = body.FurthestPoint(kUp);
        if (!highest) return true;
        const float depth = glm::dot(*front - *back, ahead);
        const Vec3 halfFace{width / 2, kFootGap, depth / 2};
        under =
            physics.OverlapBox({middle.x, lowest->y, middle.z}, halfFace, creature.Object().Rotation(), groundLayer);
        // A slab to the very edges also meets what touches a side: a wall, a creature, the lookout's face. Taken for
        // ground, each held a flat creature up in the air beside it for as long as it was pushed there. What reaches
        // on up the side, above the feet, stands beside the body and holds none of it up. The sides are looked at a
        // hair beyond the body's own, since what only just touches it may touch the slab and not a box of the same
        // width.
        const float sideHeight = std::max(highest->y - lowest->y - kFootGap, kThinnest);
        const Vec3 halfSide{width / 2 + kThinnest, sideHeight / 2, depth / 2 + kThinnest};
        const Vec3 flank{middle.x, lowest->y + kFootGap + sideHeight / 2, middle.z};
        const std::vector<Ref<Collider>> beside =
            physics.OverlapBox(flank, halfSide, creature.Object().Rotation(), groundLayer);
        std::erase_if(under,
                      [&](const Ref<Collider>& touched) { return std::ranges::find(beside, touched) != beside.end(); });
    } else {
        const float radius = kFootprint * width / 2;
        under = physics.OverlapSphere({middle.x, lowest->y + radius - kFootGap, middle.z}, radius, groundLayer);
    }
    return std::ranges::any_of(
        under, [&](const Ref<Collider>& touched) { return touched->AttachedBody() != creature.Rigidbody.Get(); });
}

// An exit point behind a wall or under a slope would bring the player back stuck inside it, or under the level. The
// way there starts where the creature last stood clear of walls: from a waist already pushed into one, a ray would
// pass the wall that it starts in, and the player would come back on its far side. A point clear of every wall may
// still lie nearer to one than the player is wide: a creature with its back to the town's fountain gave the player
// back a third of a unit inside the basin. So the player comes back at the furthest point of the way, short of the
// first wall, where all of its body is clear.
Vec3 EntityController::ExitPoint() {
    const Vec3 waist = _currentControlledEntity->Object().Position() + kUp * kWaistHeight;
    auto& physics = GetWorld().Get<Physics>();
    if (physics.OverlapSphere(waist, kThinnest, wallLayer).empty()) _clearWaist = waist;
    const Vec3 exit = _currentControlledEntity->OutFromControlPosition->Position();
    const float length = glm::distance(_clearWaist, exit);
    const Ray way{_clearWaist, Normalized(exit - _clearWaist)};
    const auto hit = physics.Raycast(way, length, wallLayer);
    for (float along = hit ? hit->distance : length;; along = std::max(along - kExitStep, 0.0F)) {
        if (HasRoomForPlayer(way.At(along))) return way.At(along);
        if (along == 0) break;
    }
    return hit ? hit->point + hit->normal * kWallGap : exit;  // nowhere on the way is there room: as near as it goes
}

// The player's body as a row of balls up its middle, close enough that the row leaves hardly a dent in its outline.
bool EntityController::HasRoomForPlayer(Vec3 feet) {
    Collider* body = playerMovement->Object().GetComponent<Collider>();
    if (body == nullptr) return true;
    const Vec3 at = playerMovement->Object().Position();
    const std::optional<Vec3> lowest = body->FurthestPoint(-kUp);
    const std::optional<Vec3> highest = body->FurthestPoint(kUp);
    const std::optional<Vec3> left = body->FurthestPoint(-kRight);
    const std::optional<Vec3> right = body->FurthestPoint(kRight);
    const std::optional<Vec3> back = body->FurthestPoint(-kForward);
    const std::optional<Vec3> front = body->FurthestPoint(kForward);
    if (!lowest || !highest || !left || !right || !back || !front) return true;

    const Vec3 low{(left->x + right->x) / 2, lowest->y, (back->z + front->z) / 2};
    const Vec3 halfSize = Vec3(right->x - left->x, highest->y - lowest->y, front->z - back->z) / 2.0F;
    auto& physics = GetWorld().Get<Physics>();
    const Vec3 bottom = feet + (low - at);
    if (physics.OverlapBox(bottom + kUp * halfSize.y, halfSize, kNoRotation, wallLayer).empty()) return true;

    const float radius = std::min(halfSize.x, halfSize.z);
    if (radius <= 0) return false;
    const float span = std::max(2 * halfSize.y - 2 * radius, 0.0F);
    const int balls = 1 + static_cast<int>(std::ceil(span / (radius / 2)));
    for (int ball = 0; ball < balls; ++ball) {
        const float rise = radius + (balls > 1 ? span * static_cast<float>(ball) / static_cast<float>(balls - 1) : 0);
        if (!physics.OverlapSphere(bottom + kUp * rise, radius, wallLayer).empty()) return false;
    }
    return true;
}

// Refused during control, or the first creature would be left in its controlled mode for good; for the dead, whose
// ragdoll hangs from the creature's root, so that the look would swing the fallen body round by it and the stick drag
// it over the ground until it is cleared away; and for what lacks the parts that control drives.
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
    _clearWaist = _currentControlledEntity->Object().Position() + kUp * kWaistHeight;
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
