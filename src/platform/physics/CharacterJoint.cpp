/*
 * Ties its object's body to another one through a Bullet constraint that limits swing and twist.
 * OnCreate settles the two bodies and their rest rotation, and OnEnable lists the joint with both.
 * Connect may be called repeatedly: it returns early while a link exists or a body is not ready.
 */
#include "platform/physics/CharacterJoint.h"

#include "platform/physics/RigidBody.h"
#include "platform/physics/bullet/Actor.h"
#include "platform/physics/bullet/Link.h"

namespace platform {

void CharacterJoint::Describe(Schema<CharacterJoint>& schema) {
    schema.Field("connectedBody", &CharacterJoint::connectedBody);
    schema.Field("anchor", &CharacterJoint::anchor);
    schema.Field("axis", &CharacterJoint::axis);
    schema.Field("swingAxis", &CharacterJoint::swingAxis);
    schema.Field("minSwing", &CharacterJoint::minSwing).AtLeast(-180).AtMost(0);
    schema.Field("maxSwing", &CharacterJoint::maxSwing).AtLeast(0).AtMost(180);
    schema.Field("sideSwing", &CharacterJoint::sideSwing).AtLeast(0).AtMost(180);
    schema.Field("twist", &CharacterJoint::twist).AtLeast(0).AtMost(180);
    schema.Needs<RigidBody>();
    // Parallel axes would leave Connect without a side direction to build its frame from.
    schema.Check([](const CharacterJoint& joint) {
        return IsNearZero(glm::cross(joint.axis, joint.swingAxis)) ? "axis and swingAxis must cross" : "";
    });
}

// Defined here because destroying the unique_ptr needs the complete bullet::Link.
CharacterJoint::CharacterJoint() = default;
CharacterJoint::~CharacterJoint() = default;

void CharacterJoint::OnCreate() {
    _body = Require<RigidBody>();
    // The search starts at the parent, so that it does not find this object's own body.
    if (!connectedBody && Object().Parent() != nullptr)
        connectedBody = Object().Parent()->GetComponentInParent<RigidBody>();
    if (connectedBody) _restRotation = glm::conjugate(connectedBody->Object().Rotation()) * Object().Rotation();
}

void CharacterJoint::OnEnable() {
    for (RigidBody* body : {_body.Get(), connectedBody.Get()}) {
        if (body == nullptr) continue;
        body->_joints.push_back(this);
        body->Reconfigure();
    }
}

void CharacterJoint::OnDisable() {
    Disconnect();
    for (RigidBody* body : {_body.Get(), connectedBody.Get()}) {
        if (body == nullptr) continue;
        std::erase(body->_joints, this);
        body->Reconfigure();
    }
}

void CharacterJoint::Connect() {
    if (_link || !_body || !connectedBody || _body == connectedBody) return;
    bullet::Actor* limb = _body->_actor;
    bullet::Actor* trunk = connectedBody->_actor;
    if (limb == nullptr || trunk == nullptr || !limb->IsInWorld() || !trunk->IsInWorld()) return;
    if (!limb->IsMovable() && !trunk->IsMovable()) return;

    // Bullet twists about a frame's x axis, and its first swing is about z. The cone is centred on the main swing.
    const Vec3 along = Normalized(axis);
    // Crossing twice keeps the part of swingAxis at right angles to the limb: axis +y and
    // swingAxis +x give side +z and hinge +x.
    const Vec3 side = Normalized(glm::cross(swingAxis, along));
    const Vec3 hinge = glm::cross(along, side);
    const Quat frame = glm::quat_cast(glm::mat3(along, side, hinge));
    // The swing limit is the same both ways, so uneven limits turn the trunk's frame: -20 and 70
    // become a turn of 25 degrees and a swing of 45.
    _link = std::make_unique<bullet::Link>(
        *trunk, *limb,
        bullet::Link::Shape{
            .pivot = limb->PointInWorld(anchor),
            .frameOnTrunk = _restRotation * AngleAxis((minSwing + maxSwing) / 2, hinge) * frame,
            .frameOnLimb = frame,
            .swing = (maxSwing - minSwing) / 2,
            .sideSwing = sideSwing,
            .twist = twist,
        });
}

void CharacterJoint::Disconnect() { _link.reset(); }

}
