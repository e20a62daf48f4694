#pragma once

#include "Prelude.h"
#include "model/CreatedObjectType.h"
#include "model/settings/MovementSettings.h"

namespace platform {
class Camera;
class NavAgent;
class RigidBody;
}

namespace creatures {

class CreatedEntityObjectAttack;
class CreatedObjectHealth;

/// Walks a creature after its target, and tells the attack when that is within reach. While the player controls the
/// creature, it moves the rigid body instead.
class CreatedEntityObjectMovement final : public Component {
public:
    static void Describe(Schema<CreatedEntityObjectMovement>& schema);

    void SetUpMovement(const model::MovementSettings& settings, SceneObject& playerMovement,
                       model::CreatedObjectType type, SceneObject& model);

    // Commands last only for a creature without a target, and do nothing while its agent is off.
    void OnIdleAction();
    /// Sends it to where the player stands now.
    void OnWalkToMeAction();
    /// Sends it to a random point nearby, once it has reached the last one.
    void GetRandomNavMeshPoint();

    void OnControl(Camera& controlCamera);
    void OnControlCancel();
    /// `inputDirection` is x to the camera's right and y along its heading.
    void Move(const Vec3& inputDirection, const Camera& controlCamera);
    /// Sets the heading, in degrees.
    void ControlRotate(float angle);

    // Tuning reads and sets the speed.
    float GetValue() const { return _movementSpeed; }
    void UpdateValues(float value);
    void ResetSpeedValue() { UpdateValues(_startSpeed); }

    bool IsMove = false;
    Event<> OnWalkToMe;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Chase(const Vec3& destination);
    void OnDead();
    void OnEntityKilledTarget();

    Routine LookAtPlayer();
    /// Switching an agent on puts it on the mesh anew.
    Routine RelaunchAgent();
    /// Switches the agent on, unless the creature has died or been taken over meanwhile: a live agent would drag the
    /// corpse about, or fight the player for the body.
    void ResumeAgent();
    bool IsOwnMaster() const;

    float _movementSpeed = 0;
    float _angularSpeed = 0;
    float _maxRandomDistance = 0;
    float _stoppingDistanceBonus = 0;
    float _startSpeed = 0;
    Vec3 _targetPosition{0};  // where it wanders to
    Ref<RigidBody> _rigidbody;
    Ref<CreatedEntityObjectAttack> _createdEntityObjectAttack;
    Ref<CreatedObjectHealth> _health;
    Ref<NavAgent> _agent;
    Ref<Camera> _controlCamera;
    Ref<SceneObject> _player;
    bool _agentWasRelaunched = false;
    bool _isOnControl = false;
};

}
