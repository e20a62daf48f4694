#pragma once

#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/bullet/Hull.h"
#include "platform/physics/bullet/Solid.h"

namespace platform {
class RigidBody;
class SceneObject;
}

namespace platform::bullet {

class Chassis;
class Simulation;

/// What decides whom an actor meets. Physics moves the last three.
enum class Role { Level, Kinematic, Agent, Loose, Bone, Vehicle };

/// One object in Bullet's world: a rigid body with its enabled colliders, or a collider that has no body.
/// It is derived from those components, and can be dropped and made again at any time between steps.
class Actor {
public:
    Actor(Simulation& simulation, SceneObject& object, RigidBody* body);
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;
    ~Actor();

    static Actor& Of(const btCollisionObject& native) { return *static_cast<Actor*>(native.getUserPointer()); }

    SceneObject& Object() const { return _object; }
    RigidBody* Body() const { return _body; }
    Role GetRole() const { return _role; }
    bool IsMovable() const { return _role >= Role::Loose; }
    /// Whether `other` rides on this one, as a driver does in a seat.
    bool Carries(const Actor& other) const;

    /// False until its object has had a usable placement.
    bool IsInWorld() const { return _native.has_value(); }
    btRigidBody& Native() { return *_native; }
    btDynamicsWorld& NativeWorld() const;

    /// The simulated pose of its object.
    const Pose& GetPose() const { return _pose; }
    Vec3 Scale() const { return _scale; }
    Vec3 PointInWorld(Vec3 local) const { return _pose.position + _pose.rotation * (local * _scale); }
    Vec3 MassOffset() const { return _hull.MassOffset(); }
    Vec3 CenterOfMass() const { return _pose.position + _pose.rotation * MassOffset(); }
    /// How far physics moved it in the last step.
    Vec3 Travel() const { return _travel; }

    const Hull& GetHull() const { return _hull; }
    /// The first bone of the ragdoll that it is a bone of, if it is one.
    const RigidBody* Ragdoll() const { return _ragdoll; }
    /// The size of the whole creature, which the first bone of its ragdoll carries, as it was when the body was last
    /// shaped; 1 for a body that is not a bone.
    float RagdollScale() const { return _ragdollScale; }
    /// What of a bone meets other bones: its own colliders, without the covers round what it draws, which would wedge
    /// the limbs of its ragdoll in each other and keep the body from resting, and which cost a heap of the dead dear.
    btCollisionShape& ShapeAmongBones() { return _hull.WeightedShape(); }
    /// What of a bone meets all else: its covers, which hold its own colliders too, if it has any.
    btCollisionShape& ShapeAmongTheRest() { return _hull.WeightlessShape(); }
    Solid SolidOf(const Part& part) const;

    /// A move that is part of this step's motion, and so is interpolated.
    void MoveTo(const Pose& pose);

    /// A bone of a ragdoll that is switched on, which physics alone places: a move or a turn of what is above it, as
    /// of the hand that carries its dead creature, leaves it lying where it lies.
    bool LiesLoose() const;

private:
    friend class Simulation;

    /// Catches up with its object, its colliders and its body's settings. Returns whether it changed shape in place.
    bool Refresh();
    void ConnectJoints();
    void BeforeStep();
    /// Returns whether it moved.
    bool AfterStep();
    /// Where to show it between steps; nothing if it is not interpolated.
    std::optional<Pose> Blend(float fraction) const;
    void Show(const Pose& pose);

    /// Of each of its shapes that Bullet may be given.
    std::array<int, 3> ShapeKinds();
    Role ChooseRole() const;
    const RigidBody* RagdollRoot() const;
    float MeasureRagdollScale() const;
    bool Follow(const Transform& placed);
    bool IsOnlyStretched(Vec3 scale) const;
    void NoteFooting();
    /// Undoes a move or a turn that came from above since it was last noted. Scaling from above still moves it, so
    /// that a ragdoll shrinks toward its first bone.
    void KeepPlace();
    void NoteHeld();
    void Enter();
    void Leave();
    void Configure();
    void Place();
    void UndoStep();
    void WakeNeighbours();
    void DisconnectJoints();

    Simulation& _simulation;
    SceneObject& _object;
    RigidBody* _body;
    std::vector<Collider*> _colliders;  // triggers too: they keep a body simulated
    Hull _hull;
    std::optional<btRigidBody> _native;
    std::unique_ptr<Chassis> _chassis;
    Role _role = Role::Level;
    const RigidBody* _ragdoll = nullptr;
    float _ragdollScale = 1;

    Pose _pose;
    Pose _shown;            // what its object was last known to hold
    Pose _lastStep;         // after the last step
    Pose _stepBefore;       // and after the one before
    Vec3 _shownLocally{0};  // with the next, what `_shown.position` was made of
    Vec3 _parentPosition{0};
    struct Held {
        const SceneObject* parent = nullptr;
        Vec3 localPosition{0};
        Quat localRotation = kNoRotation;
        Transform placed;
    };
    Held _held;  // its object as last noted, while it lies loose
    Vec3 _scale{1};
    Vec3 _travel{0};

    uint32_t _serial = 0;
    int _depth = 0;  // in the scene's tree
    bool _isQueued = false;
    bool _hasNewSettings = false;
    bool _isDisplaced = false;  // its object was dragged along by a parent body, or lost, and must be put back
};

}
