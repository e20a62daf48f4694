#include "platform/physics/bullet/Chassis.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/bullet/Conversions.h"
#include "platform/physics/bullet/Queries.h"
#include "platform/physics/bullet/Simulation.h"
#include "platform/scene/Clock.h"

namespace platform::bullet {
namespace {

constexpr float kStep = Clock::kPhysicsStep;
constexpr float kRollingDrag = 0.3F;  // units a second, each second: brings a coasting vehicle to rest
constexpr float kSmallestWheelScale = 0.25F;
constexpr int kStepsToSteady = 10;
constexpr float kCentimetres = 100;
constexpr float kSecondsAMinute = 60;
constexpr float kFullTurn = 360;

float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0; }

/// From local placements, since the world's have no inverse at scale 0.
Vec3 PositionUnder(const SceneObject& top, const SceneObject& object) {
    Vec3 position(0);
    for (const SceneObject* link = &object; link != &top && link != nullptr; link = link->Parent()) {
        position = link->LocalTransform().TransformPoint(position);
    }
    return IsFinite(position) ? position : Vec3(0);
}

}

Chassis::Chassis(Simulation& simulation, Actor& actor)
    : _simulation(simulation), _actor(actor), _vehicle({}, &actor.Native(), this), _lastScale(Largest(actor.Scale())) {
    _vehicle.setCoordinateSystem(0, 1, 2);
}

void Chassis::Drive() {
    const std::vector<WheelCollider*>& wheels = _actor.Body()->_wheels;
    const int count = static_cast<int>(wheels.size());
    while (_vehicle.getNumWheels() > count) _vehicle.m_wheelInfo.pop_back();
    while (_vehicle.getNumWheels() < count) _vehicle.addWheel({0, 0, 0}, {0, -1, 0}, {-1, 0, 0}, 1, 1, {}, false);

    const float scale = WheelScale();
    for (int i = 0; i < count; ++i) Fit(*wheels[static_cast<size_t>(i)], _vehicle.getWheelInfo(i), scale);

    // The tyres must already feel the slope's pull of this step, or a braked vehicle creeps downhill.
    btRigidBody& body = _actor.Native();
    const btVector3 up = body.getWorldTransform().getBasis().getColumn(1);
    const float speed = body.getLinearVelocity().dot(body.getWorldTransform().getBasis().getColumn(2));
    const btVector3 push = (body.getGravity() + body.getTotalForce() * body.getInvMass()) * kStep;
    const btVector3 pull = push - up * push.dot(up);
    body.setLinearVelocity(body.getLinearVelocity() + pull);
    _vehicle.updateVehicle(kStep);
    HoldStill(up);
    body.setLinearVelocity(body.getLinearVelocity() - pull);

    for (int i = 0; i < count; ++i) {
        WheelCollider& wheel = *wheels[static_cast<size_t>(i)];
        const btWheelInfo& info = _vehicle.getWheelInfo(i);
        // Bullet's own figure would count that pull as rolling. In the air, its wheel spins on and slows.
        const float turn = info.m_raycastInfo.m_isInContact ? speed * kStep / info.m_wheelsRadius : info.m_rotation;
        wheel._rpm = glm::degrees(turn) / kFullTurn / kStep * kSecondsAMinute;
        wheel._spin = std::fmod(wheel._spin + glm::degrees(turn), kFullTurn);
        wheel._lift = (info.m_suspensionRestLength1 - info.m_raycastInfo.m_suspensionLength - Sag(wheel)) / scale;
    }
}

void* Chassis::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    const float length = from.distance(to);
    const auto hit = CastWheel(_simulation, _actor, {FromBullet(from), FromBullet(to - from) / length}, length);
    if (!hit) return nullptr;
    result.m_hitPointInWorld = ToBullet(hit->point);
    result.m_hitNormalInWorld = ToBullet(hit->normal);
    result.m_distFraction = hit->distance / length;
    return this;  // Bullet only asks whether it is null
}

/// Bullet's tyres take only a share of any speed away in a step, so on a slope they never quite stop.
void Chassis::HoldStill(const btVector3& up) {
    btRigidBody& body = _actor.Native();
    float hold = 0;
    for (int i = 0; i < _vehicle.getNumWheels(); ++i) {
        const btWheelInfo& info = _vehicle.getWheelInfo(i);
        if (info.m_engineForce != 0) return;
        hold += std::min(info.m_brake, info.m_wheelsSuspensionForce * info.m_frictionSlip * kStep);
    }
    const btVector3 creep = body.getLinearVelocity() - up * body.getLinearVelocity().dot(up);
    if (creep.length() < hold * body.getInvMass()) body.setLinearVelocity(body.getLinearVelocity() - creep);
}

/// A vehicle that is scaling in stands on full-size wheels: on tiny ones it would flip.
float Chassis::WheelScale() {
    const float scale = Largest(_actor.Scale());
    _stepsUntilSteady = scale == _lastScale ? std::max(_stepsUntilSteady - 1, 0) : kStepsToSteady;
    _lastScale = scale;
    return _stepsUntilSteady == 0 && scale >= kSmallestWheelScale ? scale : std::max(scale, 1.0F);
}

void Chassis::Fit(const WheelCollider& wheel, btWheelInfo& info, float scale) const {
    const RigidBody& body = *_actor.Body();
    const float travel = wheel.suspensionDistance * scale + Sag(wheel);
    const Vec3 center = PositionUnder(body.Object(), wheel.Object()) * scale - _actor.MassOffset();
    info.m_chassisConnectionPointCS = ToBullet(center + kUp * (travel - Sag(wheel)));
    info.m_suspensionRestLength1 = travel;
    info.m_maxSuspensionTravelCm = travel * kCentimetres;
    info.m_wheelsRadius = wheel.radius * scale;
    info.m_suspensionStiffness = wheel.stiffness;
    info.m_wheelsDampingCompression = wheel.compressionDamping;
    info.m_wheelsDampingRelaxation = wheel.reboundDamping;
    info.m_maxSuspensionForce = BT_LARGE_FLOAT;
    info.m_frictionSlip = wheel.grip;
    info.m_rollInfluence = wheel.rollInfluence;
    info.m_steering = glm::radians(FiniteOrZero(wheel.SteerAngle));
    info.m_rotation = 0;

    // In Bullet any engine force cancels the wheel's brake, so the choice is made here.
    const float brake = std::max(FiniteOrZero(wheel.BrakeTorque), 0.0F) / wheel.radius;
    const float drag = kRollingDrag * body.Mass() / static_cast<float>(body._wheels.size());
    info.m_engineForce = brake > 0 ? 0 : FiniteOrZero(wheel.MotorTorque) / wheel.radius;
    info.m_brake = (brake + drag) * kStep;
}

float Chassis::Sag(const WheelCollider& wheel) const {
    return glm::length(_simulation.Gravity()) / (wheel.stiffness * static_cast<float>(_actor.Body()->_wheels.size()));
}

}
