#include "platform/physics/bullet/Actor.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/bullet/Chassis.h"
#include "platform/physics/bullet/Conversions.h"
#include "platform/physics/bullet/DynamicsWorld.h"
#include "platform/physics/bullet/Simulation.h"

namespace platform::bullet {
namespace {

/// How a kind of body is calmed. Without the bones' figures a ragdoll jitters and never sleeps.
struct Calming {
    float inertiaFactor;
    float leastLinearDamping;
    float leastAngularDamping;
    float sleepSpeed;
    float sleepSpin;
};
constexpr Calming kBoneCalming{4, 0.05F, 0.85F, 0.8F, 2.5F};
constexpr Calming kPlainCalming{1, 0, 0, 0.08F, 0.15F};

/// A transform that physics wrote reads back with rounding; a difference beyond this is somebody's move.
constexpr float kMoveSlack = 1e-4F;
/// The ball that continuous detection sweeps must stay clear of the surfaces that the shape rests on.
constexpr float kSweptShare = 0.7F;

/// Sound numbers can still overflow in the solver, as when a feather is jointed to a mountain. True for a NaN too.
bool HasBlownUp(const btRigidBody& body) {
    constexpr float kAbsurd = 1e6F;
    const float motion = body.getLinearVelocity().length2() + body.getAngularVelocity().length2();
    return !(motion + body.getCenterOfMassPosition().length2() < kAbsurd * kAbsurd);
}

}

Actor::Actor(Simulation& simulation, SceneObject& object, RigidBody* body)
    : _simulation(simulation), _object(object), _body(body) {}

Actor::~Actor() { Leave(); }

bool Actor::Carries(const Actor& other) const {
    return other._role == Role::Kinematic && other._object.IsUnder(_object);
}

btDynamicsWorld& Actor::NativeWorld() const { return _simulation.World().Native(); }

Solid Actor::SolidOf(const Part& part) const {
    const btTransform& frame = _native->getWorldTransform();
    return {part.shape.get(), frame * ToBullet(Pose{part.pose.position - MassOffset(), part.pose.rotation})};
}

void Actor::MoveTo(const Pose& pose) {
    _pose = pose;
    Place();
}

bool Actor::LiesLoose() const { return IsInWorld() && _role == Role::Bone && _body->IsMovable(); }

bool Actor::Refresh() {
    // While its object has no usable placement, it stays as it last was.
    const std::optional<Transform> placed = Usable(_object.WorldTransform());
    if (!placed && !IsInWorld()) return false;
    _isDisplaced = !placed;
    const Transform frame = placed.value_or(Transform{_shown.position, _shown.rotation, _scale});

    const Role role = ChooseRole();
    const LayerMask layers = _hull.Layers();
    const std::array<int, 3> shapeKinds = ShapeKinds();
    if (role != _role) Leave();
    _role = role;

    const bool hasMoved = Follow(frame);
    const bool isReshaped = _hull.Fit(_colliders, frame, _body != nullptr ? _body->_centerOfMass : std::nullopt);
    _ragdoll = RagdollRoot();
    if (IsInWorld()) _native->setCollisionShape(&_hull.Shape());
    // Bullet's pairs are made for one kind of shape and one filter.
    if (ShapeKinds() != shapeKinds || _hull.Layers() != layers) Leave();

    const bool hasNewSettings = std::exchange(_hasNewSettings, false);
    if (!IsInWorld()) {
        Enter();
        NoteHeld();
        return false;
    }
    if (isReshaped) DisconnectJoints();
    if (isReshaped || hasNewSettings) Configure();
    if (isReshaped || hasNewSettings || hasMoved) Place();
    NoteHeld();
    return isReshaped;
}

void Actor::ConnectJoints() {
    if (_body == nullptr) return;
    for (CharacterJoint* joint : _body->_joints) joint->Connect();
}

void Actor::BeforeStep() {
    if (std::exchange(_body->_isDisturbed, false)) {
        _native->activate();
        _native->setLinearVelocity(ToBullet(_body->_velocity));
        _native->setAngularVelocity(ToBullet(_body->_angularVelocity));
        _native->applyCentralForce(ToBullet(std::exchange(_body->_acceleration, Vec3(0)) * _body->mass));
    }
    if (_chassis) _chassis->Drive();
}

bool Actor::AfterStep() {
    if (HasBlownUp(*_native)) UndoStep();
    _body->_velocity = FromBullet(_native->getLinearVelocity());
    _body->_angularVelocity = FromBullet(_native->getAngularVelocity());
    _travel = Vec3(0);
    if (_native->isActive()) {
        const Pose frame = FromBullet(_native->getWorldTransform());
        const Vec3 position = frame.position - frame.rotation * MassOffset();
        _travel = position - _pose.position;
        _pose = {position, frame.rotation};
        // Bullet itself catches up only at the start of the next step, too late for this frame's queries.
        NativeWorld().updateSingleAabb(&*_native);
    }
    _stepBefore = std::exchange(_lastStep, _pose);
    return _pose.position != _shown.position || _pose.rotation != _shown.rotation;
}

std::optional<Pose> Actor::Blend(float fraction) const {
    switch (_body->interpolation) {
        case RigidBodyInterpolation::Interpolate:
            return Pose{_pose.position - (_lastStep.position - _stepBefore.position) * (1 - fraction),
                        Nlerp(_stepBefore.rotation, _pose.rotation, fraction)};
        case RigidBodyInterpolation::Extrapolate:
            return Pose{_pose.position + (_lastStep.position - _stepBefore.position) * fraction, _pose.rotation};
        case RigidBodyInterpolation::None: break;
    }
    return std::nullopt;
}

void Actor::Show(const Pose& pose) {
    _shown = pose;
    _object.SetPositionAndRotation(pose.position, pose.rotation);
    NoteFooting();
    NoteHeld();
    _isDisplaced = false;
}

std::array<int, 3> Actor::ShapeKinds() {
    return {_hull.Shape().getShapeType(), _hull.WeightedShape().getShapeType(), _hull.WeightlessShape().getShapeType()};
}

Role Actor::ChooseRole() const {
    if (_body == nullptr) return Role::Level;
    if (_body->_isOwnedByAgent) return Role::Agent;
    if (!_body->IsMovable()) return Role::Kinematic;
    if (!_body->_wheels.empty()) return Role::Vehicle;
    return _body->_joints.empty() ? Role::Loose : Role::Bone;
}

/// The first bone of its ragdoll, the one without a joint of its own; null for a body that is not a bone.
const RigidBody* Actor::RagdollRoot() const {
    if (_role != Role::Bone) return nullptr;
    constexpr int kDeepest = 64;  // against joints that go round in a ring
    const RigidBody* bone = _body;
    for (int depth = 0; depth < kDeepest; ++depth) {
        const auto own = std::ranges::find_if(bone->_joints, [&](const CharacterJoint* joint) {
            return joint->_body.Get() == bone && joint->connectedBody;
        });
        if (own == bone->_joints.end()) break;
        bone = (*own)->connectedBody.Get();
    }
    return bone;
}

/// The size of the whole creature, which the first bone of its ragdoll carries; 1 for a body that is not a bone.
float Actor::MeasureRagdollScale() const {
    const RigidBody* root = RagdollRoot();
    if (root == nullptr) return 1;
    const float scale = Largest(root->Object().Scale());
    return scale > 0 ? scale : 1;
}

/// Takes over what others wrote to the object. Position and rotation count apart, so that turning an interpolated
/// body does not pull it back to where it is shown.
bool Actor::Follow(const Transform& placed) {
    bool isMoved = !IsInWorld() || !IsNear(placed.position, _shown.position, kMoveSlack);
    const bool isTurned = !IsInWorld() || !IsNear(placed.rotation, _shown.rotation, kMoveSlack);
    if (isMoved && !isTurned && IsOnlyStretched(placed.scale)) {
        isMoved = false;
        _isDisplaced = true;
    }
    if (isMoved) {
        _pose.position = _shown.position = _lastStep.position = _stepBefore.position = placed.position;
        NoteFooting();
    }
    if (isTurned) _pose.rotation = _shown.rotation = _lastStep.rotation = _stepBefore.rotation = placed.rotation;
    _scale = placed.scale;
    return isMoved || isTurned;
}

/// A parent that scales in multiplies the way that a body inside it has fallen so far, a hundredfold in all.
/// Taken for a move, that would drag the body through the ground.
bool Actor::IsOnlyStretched(Vec3 scale) const {
    return IsMovable() && _object.Parent() != nullptr && Largest(scale) >= Largest(_scale) &&
           _object.LocalPosition() == _shownLocally && _object.Parent()->Position() == _parentPosition;
}

void Actor::NoteFooting() {
    if (!IsMovable() || _object.Parent() == nullptr) return;
    _shownLocally = _object.LocalPosition();
    _parentPosition = _object.Parent()->Position();
}

void Actor::KeepPlace() {
    const Transform& local = _object.LocalTransform();
    const Transform& placed = _object.WorldTransform();
    const bool isOwnPlacement = _object.Parent() == _held.parent && local.position == _held.localPosition &&
                                local.rotation == _held.localRotation;
    // Moves and turns leave a world scale as it was, to the bit.
    const bool isCarried = isOwnPlacement && placed.scale == _held.placed.scale &&
                           (placed.position != _held.placed.position || placed.rotation != _held.placed.rotation);
    if (isCarried) {
        _object.SetPositionAndRotation(_held.placed.position, _held.placed.rotation);
        NoteFooting();
    }
    NoteHeld();
}

void Actor::NoteHeld() {
    if (!LiesLoose()) return;
    _held = {_object.Parent(), _object.LocalPosition(), _object.LocalRotation(), _object.WorldTransform()};
}

void Actor::Enter() {
    btRigidBody::btRigidBodyConstructionInfo info(IsMovable() ? _body->mass : 0, nullptr, &_hull.Shape());
    info.m_startWorldTransform = ToBullet(Pose{CenterOfMass(), _pose.rotation});
    _native.emplace(info);
    _native->setUserPointer(this);
    _native->setFlags(BT_DISABLE_WORLD_GRAVITY);
    Configure();
    NativeWorld().addRigidBody(&*_native, static_cast<int>(_hull.Layers().bits),
                               static_cast<int>(_simulation.Rules().MetBy(_hull.Layers()).bits));
    if (IsMovable()) {
        _body->_isDisturbed = true;
        _simulation.AddMovable(*this);
    } else {
        WakeNeighbours();
    }
    if (_role == Role::Vehicle) {
        _chassis = std::make_unique<Chassis>(_simulation, *this);
        _native->setActivationState(DISABLE_DEACTIVATION);
    }
}

void Actor::Leave() {
    if (!IsInWorld()) return;
    WakeNeighbours();
    DisconnectJoints();
    if (IsMovable()) _simulation.RemoveMovable(*this);
    _chassis.reset();
    NativeWorld().removeRigidBody(&*_native);
    _native.reset();
    _travel = Vec3(0);
}

void Actor::Configure() {
    _ragdollScale = MeasureRagdollScale();
    if (!IsMovable()) return;
    const Calming& calming = _role == Role::Bone ? kBoneCalming : kPlainCalming;

    // A body that is scaling in or out keeps the inertia of its full size, or the least touch would set it spinning.
    // A creature that is grown, as a boss is, is calmed as its model at full size is, and grown with it: its bones
    // keep their ratios of inertia, and its small limbs do not whirl on its big chest.
    const float whole = _ragdollScale;
    btVector3 inertia(_body->mass, _body->mass, _body->mass);
    if (!_hull.Parts().empty()) {
        const float size = std::min(Largest(_scale) / whole, 1.0F) * std::min(whole, 1.0F);
        _hull.WeightedShape().calculateLocalInertia(_body->mass, inertia);
        inertia *= calming.inertiaFactor / (size * size);
    }
    _native->setMassProps(_body->mass, inertia);
    _native->updateInertiaTensor();
    _native->setGravity(ToBullet(_body->useGravity ? _simulation.Gravity() : Vec3(0)));
    _native->setLinearFactor(ToBullet(_body->FreeAxes(RigidBodyConstraints::FreezePositionX)));
    _native->setAngularFactor(ToBullet(_body->FreeAxes(RigidBodyConstraints::FreezeRotationX)));
    _native->setDamping(std::max(_body->linearDamping, calming.leastLinearDamping),
                        std::max(_body->angularDamping, calming.leastAngularDamping));
    // Speeds that look still grow with the creature; spins do not.
    _native->setSleepingThresholds(calming.sleepSpeed * std::max(whole, 1.0F), calming.sleepSpin);

    const bool isContinuous = _body->collisionDetection != CollisionDetectionMode::Discrete;
    const float sweptRadius = isContinuous ? _hull.InnerRadius() * kSweptShare : 0;
    _native->setCcdSweptSphereRadius(sweptRadius);
    _native->setCcdMotionThreshold(sweptRadius);
}

void Actor::Place() {
    // Agents move all the time, and keep those near them awake anyway.
    const bool wakesOthers = !IsMovable() && _role != Role::Agent;
    if (wakesOthers) WakeNeighbours();
    _native->setCenterOfMassTransform(ToBullet(Pose{CenterOfMass(), _pose.rotation}));
    NativeWorld().updateSingleAabb(&*_native);
    if (wakesOthers) WakeNeighbours();
    if (IsMovable()) _native->activate();
}

/// Stops it where it was, and forgets its contacts, whose impulses would start the next step off as badly.
void Actor::UndoStep() {
    _native->setLinearVelocity({0, 0, 0});
    _native->setAngularVelocity({0, 0, 0});
    Place();
    NativeWorld().getPairCache()->cleanProxyFromPairs(_native->getBroadphaseHandle(), NativeWorld().getDispatcher());
}

void Actor::WakeNeighbours() {
    const btBroadphaseProxy& bounds = *_native->getBroadphaseHandle();
    _simulation.World().ForEachNear(bounds.m_aabbMin, bounds.m_aabbMax,
                                    [](Actor& other) { other._native->activate(); });
}

void Actor::DisconnectJoints() {
    if (_body == nullptr) return;
    for (CharacterJoint* joint : _body->_joints) joint->Disconnect();
}

}
