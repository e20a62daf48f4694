/*
 * Drives a creature by its navigation agent, or by its rigid body while the player controls it.
 * OnCreate finds the agent and the health, so it has to come before SetUpMovement, which stores
 * the settings and finds the attack that OnFrame needs. In each frame a target is chased and,
 * within reach, attacked; without one the creature follows its last command. The agent is off
 * during control, after death and in the short waits of the two routines. It is switched on again
 * only through ResumeAgent, which asks IsOwnMaster first.
 */
#include "creatures/CreatedEntityObjectMovement.h"

#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"

namespace creatures {
namespace {

constexpr float kAgentRadius = 0.4F;
constexpr float kLookAtDelay = 0.1F;     // seconds; lets whoever spawned it place it first
constexpr float kRelaunchDelay = 0.05F;  // seconds
constexpr float kShortestWander = 3;
constexpr float kWanderArrival = 2;

}

void CreatedEntityObjectMovement::Describe(Schema<CreatedEntityObjectMovement>& schema) {
    schema.Action("GetRandomNavMeshPoint", &CreatedEntityObjectMovement::GetRandomNavMeshPoint);
}

void CreatedEntityObjectMovement::SetUpMovement(const model::MovementSettings& settings, SceneObject& playerMovement,
                                                model::CreatedObjectType type, SceneObject& model) {
    _startSpeed = settings.MovementSpeed;
    _angularSpeed = settings.AngularSpeed;
    _maxRandomDistance = settings.MaxRandomDistance;
    _stoppingDistanceBonus = settings.StoppingDistanceBonus;
    // This type has its agent on the model, so the one from OnCreate is replaced before anything
    // is set on it.
    if (type == model::CreatedObjectType::Vornel) _agent = model.Require<NavAgent>();
    _agent->SetStoppingDistance(settings.StoppingDistance);
    _agent->SetRadius(kAgentRadius);
    _player = playerMovement;
    UpdateValues(_startSpeed);
    _rigidbody = GetComponent<RigidBody>();
    _createdEntityObjectAttack = Require<CreatedEntityObjectAttack>();
    _targetPosition = Object().Position();
    LookAtPlayer();
}

void CreatedEntityObjectMovement::OnIdleAction() { _agent->SetStopped(true); }

void CreatedEntityObjectMovement::OnWalkToMeAction() {
    _agent->SetStopped(false);
    _agent->SetDestination(_player->Position());
    OnWalkToMe.Raise();
}

void CreatedEntityObjectMovement::GetRandomNavMeshPoint() {
    _agent->SetStopped(false);
    const Vec3 position = Object().Position();
    // A trip under way keeps its target, so repeated calls do not change the course.
    if (IsNearZero(_targetPosition - position)) {
        const Vec3 direction = GetRandom().InsideUnitSphere();
        const Vec3 wish = position + direction * GetRandom().Range(kShortestWander, _maxRandomDistance);
        // If no point is found on the mesh, the target stays where the creature stands, and the
        // next call tries again.
        _targetPosition =
            GetWorld().Get<Navigation>().SamplePosition(wish, _maxRandomDistance).value_or(_targetPosition);
    }
    _agent->SetDestination(_targetPosition);
}

void CreatedEntityObjectMovement::OnControl(Camera& controlCamera) {
    _controlCamera = controlCamera;
    _agent->SetEnabled(false);
    _isOnControl = true;
}

void CreatedEntityObjectMovement::OnControlCancel() {
    // Cleared first, since ResumeAgent does nothing while the creature is under control.
    _isOnControl = false;
    ResumeAgent();
}

void CreatedEntityObjectMovement::Move(const Vec3& inputDirection, const Camera& controlCamera) {
    // Normalized after flattening, so that a camera looking steeply down does not slow the
    // creature.
    const Vec3 forward = Normalized(Flattened(controlCamera.Object().Forward()));
    const Vec3 right = Normalized(Flattened(controlCamera.Object().Right()));
    const Vec3 direction = forward * inputDirection.y + right * inputDirection.x;
    _rigidbody->SetVelocity(direction * Clock::kPhysicsStep * _movementSpeed);
    // OnFrame returns early under control, so the flag is kept up to date here.
    IsMove = !IsNearZero(_rigidbody->Velocity());
}

void CreatedEntityObjectMovement::ControlRotate(float angle) {
    // Taken as degrees, the quaternion's own components keep the creature within a degree of upright.
    const Quat rotation = Object().Rotation();
    Object().SetRotation(FromEuler({rotation.x, angle, rotation.z}));
}

void CreatedEntityObjectMovement::UpdateValues(float value) {
    _movementSpeed = value;
    _agent->SetSpeed(value);
    _agent->SetAngularSpeed(_angularSpeed);
}

void CreatedEntityObjectMovement::OnCreate() {
    _agent = GetComponent<NavAgent>();
    _health = Require<CreatedObjectHealth>();
    _health->OnEntityKilledTargetEvent.Subscribe(*this, &CreatedEntityObjectMovement::OnEntityKilledTarget);
    _health->OnDead.Subscribe(*this, &CreatedEntityObjectMovement::OnDead);
}

void CreatedEntityObjectMovement::OnFrame() {
    if (!IsOwnMaster()) return;
    if (_agent->IsEnabled()) IsMove = !IsNearZero(_agent->Velocity());

    CreatedEntityObjectAttack& attack = *_createdEntityObjectAttack;
    const Vec3 position = Object().Position();
    const SceneObject* target = attack.CurrentAttackedObjectTransform();
    if (target != nullptr) Chase(target->Position());
    // The agent's stopping distance is also the attack's reach: at 2, a target 1.8 away is
    // attacked and one 2.5 away is only chased.
    if (target != nullptr && glm::distance(position, target->Position()) <= _agent->StoppingDistance()) {
        attack.AttackStart();
    } else {
        attack.AttackStop();
    }

    // Within 2 units the trip counts as over. Moving the target to the creature is what lets
    // GetRandomNavMeshPoint pick a new one.
    if (glm::distance(position, _targetPosition) <= kWanderArrival) _targetPosition = position;
}

void CreatedEntityObjectMovement::Chase(const Vec3& destination) {
    if (_agent->IsOnNavMesh()) {
        _agent->SetStopped(false);
        _agent->SetDestination(destination);
    } else if (!_agentWasRelaunched) {
        // OnFrame comes here in every frame of a chase; the flag keeps a second relaunch from
        // starting during the wait.
        RelaunchAgent();
    }
}

void CreatedEntityObjectMovement::OnDead() {
    if (_agent->IsOnNavMesh()) _agent->SetStopped(true);
    _agent->SetEnabled(false);
    // A routine may still be waiting at this point; when it goes on, ResumeAgent leaves the agent
    // of the dead off.
    SetEnabled(false);
}

void CreatedEntityObjectMovement::OnEntityKilledTarget() {
    // The bonus adds up, and the attack's reach grows with it: from 2 with a bonus of 0.5, two
    // kills make 3.
    _agent->SetStoppingDistance(_agent->StoppingDistance() + _stoppingDistanceBonus);
}

Routine CreatedEntityObjectMovement::LookAtPlayer() {
    _agent->SetEnabled(false);
    co_await Seconds(kLookAtDelay);
    // Turning the dead would swing the ragdoll round.
    if (_player && !_health->IsDeadFlag()) Object().LookAt(_player->Position());
    ResumeAgent();
}

Routine CreatedEntityObjectMovement::RelaunchAgent() {
    _agentWasRelaunched = true;
    _agent->SetEnabled(false);
    co_await Seconds(kRelaunchDelay);
    ResumeAgent();
    // Cleared last, so that a creature still off the mesh gets another try.
    _agentWasRelaunched = false;
}

void CreatedEntityObjectMovement::ResumeAgent() {
    if (IsOwnMaster()) _agent->SetEnabled(true);
}

bool CreatedEntityObjectMovement::IsOwnMaster() const { return !_isOnControl && !_health->IsDeadFlag(); }

}
