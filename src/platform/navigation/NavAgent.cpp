/*
 * Ties a scene object to a walker in the navigation crowd. Before a crowd step the agent notices
 * moves from outside, finds or gives up its place on the mesh and hands over its orders; after it,
 * the agent copies the walker's position and heading back to the object. An empty `_slot` means
 * that it is off the mesh, and the crowd may be used only while it is set.
 */
#include "platform/navigation/NavAgent.h"

#include <utility>

#include "platform/navigation/Navigation.h"
#include "platform/navigation/detour/Crowd.h"
#include "platform/navigation/detour/NavMesh.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

/// Wide enough for an agent that has landed against a wall, where the mesh keeps its distance.
const Vec2 kFootingSearch{1, 0.4F};
/// For one that is switched on again after lying stranded, on a crate or in a nook.
const Vec2 kRescueSearch{4, 4};
constexpr float kStrandedAfter = 0.1F;  // seconds
constexpr float kRestingSpeed = 0.2F;

/// Height follows the ground this much faster than the agent walks: slopes exactly, and steps without a jump.
constexpr float kStepUpSpeed = 4;
/// No setting means more, and this can be squared safely.
constexpr float kLargestSetting = 1000;

// A value that is not finite leaves the setting as it was; others are clamped, so 5000 becomes
// 1000 and -1 becomes 0.
void Assign(float& setting, float value) {
    if (std::isfinite(value)) setting = glm::clamp(value, 0.0F, kLargestSetting);
}

// A capsule goes before a sphere. With neither, 0 lets the agent's own radius decide.
float ColliderRadiusOf(const SceneObject& object) {
    if (const auto* capsule = object.GetComponent<CapsuleCollider>()) return capsule->Radius();
    if (const auto* sphere = object.GetComponent<SphereCollider>()) return sphere->Radius();
    return 0;
}

// Measured from +z towards +x: (0, 0, 1) gives 0 and (1, 0, 0) gives 90 degrees.
float YawOf(const Vec3& direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

}

void NavAgent::Describe(Schema<NavAgent>& schema) {
    schema.Field("speed", &NavAgent::speed).AtLeast(0).AtMost(kLargestSetting);
    schema.Field("acceleration", &NavAgent::acceleration).Above(0).AtMost(kLargestSetting);
    schema.Field("angularSpeed", &NavAgent::angularSpeed).AtLeast(0).AtMost(kLargestSetting);
    schema.Field("radius", &NavAgent::radius).Above(0).AtMost(kLargestSetting);
    schema.Field("elbowRoom", &NavAgent::elbowRoom).AtLeast(0).AtMost(kLargestSetting);
    schema.Field("stoppingDistance", &NavAgent::stoppingDistance).AtLeast(0).AtMost(kLargestSetting);
}

Vec3 NavAgent::Velocity() const { return _slot ? _navigation->_crowd->VelocityOf(*_slot) : Vec3(0); }

void NavAgent::SetDestination(const Vec3& point) {
    if (IsRunning() && detour::IsInRange(point)) _destination = point;
}

void NavAgent::SetStopped(bool stopped) {
    if (IsRunning()) _isStopped = stopped;
}

void NavAgent::SetSpeed(float unitsPerSecond) { Assign(speed, unitsPerSecond); }
void NavAgent::SetAngularSpeed(float degreesPerSecond) { Assign(angularSpeed, degreesPerSecond); }
void NavAgent::SetRadius(float value) { Assign(radius, value); }
void NavAgent::SetStoppingDistance(float value) { Assign(stoppingDistance, value); }

void NavAgent::OnCreate() {
    _navigation = &GetWorld().Get<Navigation>();
    _navigation->_agents.emplace_back(this);
}

void NavAgent::OnEnable() {
    _body = GetComponent<RigidBody>();
    _colliderRadius = ColliderRadiusOf(Object());
    // `_strandedFor` outlives OnDisable, so an agent switched off while stranded searches wider
    // when it returns.
    Settle(_strandedFor >= kStrandedAfter ? kRescueSearch : kFootingSearch);
}

void NavAgent::OnDisable() {
    LeaveMesh();
    _destination.reset();
    _isStopped = false;
}

void NavAgent::BeforeStep(float seconds) {
    const Vec3 moved = Object().Position() - _lastPosition;
    // Off the mesh, Settle renews `_lastPosition` at each step, so `moved` is one step's travel.
    // In a step of 0.02 s, less than 0.004 units counts as rest; more, or being held, starts the
    // count again.
    if (!_slot) {
        const bool rests = !IsHeld() && glm::length(moved) < kRestingSpeed * seconds;
        _strandedFor = rests ? _strandedFor + seconds : 0;
    }
    // On the mesh, AfterStep left `_lastPosition` equal to the object's position, so a difference
    // here is a move from outside, and the agent needs a new place.
    if (!_slot || !IsNearZero(moved) || IsHeld()) Settle(kFootingSearch);
    if (!_slot) return;

    const Vec3 scale = glm::abs(Object().Scale());
    float scaledRadius = radius;
    const float room = std::max(radius, _colliderRadius) + elbowRoom;
    // With radius 0.5, a collider of 0.6, elbow room 0.1 and scale (2, 1, 3), the walker gets 0.7
    // * 3 = 2.1. Height scale does not count.
    Assign(scaledRadius, room * std::max({scale.x, scale.z, kSmallestScale}));
    // A stopped agent passes on no goal but keeps `_destination`, so it walks on once released.
    _navigation->_crowd->WalkerAt(*_slot).orders = {.goal = _isStopped ? std::nullopt : _destination,
                                                    .reach = stoppingDistance,
                                                    .speed = speed,
                                                    .acceleration = acceleration,
                                                    .radius = scaledRadius};
}

// Needs a slot, which Navigation checks first, since BeforeStep may have given it up.
void NavAgent::AfterStep(float seconds) {
    const detour::Walker& walker = _navigation->_crowd->WalkerAt(*_slot);
    Vec3 position = walker.position;
    // At speed 3.5 the height may change by 7.5 units a second, or 0.15 in a step of 0.02 s.
    position.y = MoveTowards(_lastPosition.y, position.y, (speed + kStepUpSpeed) * seconds);

    if (!IsNearZero(walker.Heading())) {
        const float yaw = YawOf(Object().Forward());
        const float turn = MoveTowards(0, DeltaAngle(yaw, YawOf(walker.Heading())), angularSpeed * seconds);
        Object().SetPositionAndRotation(position, AngleAxis(yaw + turn, kUp));
    } else if (!IsNearZero(position - _lastPosition)) {
        Object().SetPosition(position);
    }
    // Read back from the object, because the next BeforeStep compares with what the object
    // reports.
    _lastPosition = Object().Position();
}

void NavAgent::Settle(const Vec2& search) {
    _lastPosition = Object().Position();
    const detour::NavMesh* mesh = _navigation->_mesh.get();
    // Having no mesh, being held and finding no place near all end alike, in LeaveMesh.
    const auto place = mesh != nullptr && !IsHeld() ? mesh->Nearest(_lastPosition, search) : std::nullopt;
    if (!place) return LeaveMesh();

    // The old slot is given back first, or the agent would stand in the crowd twice. The new
    // walker starts without orders, which BeforeStep supplies.
    if (_slot) _navigation->_crowd->Remove(*_slot);
    _slot = _navigation->_crowd->Add(place->position);
    _strandedFor = 0;
    if (_body) _body->SetOwnedByAgent(true);
    // Keeps the yaw alone, so a body that tumbled stands upright again.
    Object().SetRotation(AngleAxis(YawOf(Object().Forward()), kUp));
}

void NavAgent::LeaveMesh() {
    if (!_slot) return;
    // Emptying `_slot` makes a second call do nothing, as when an agent is disabled after its mesh
    // was dropped and the crowd is gone.
    _navigation->_crowd->Remove(*std::exchange(_slot, std::nullopt));
    if (_body) _body->SetOwnedByAgent(false);
}

bool NavAgent::IsHeld() const {
    constexpr auto kFrozen = RigidBodyConstraints::FreezePosition;
    // Asks for all bits of the mask: a body with only part of them set is not held.
    return _body && (_body->Constraints() & kFrozen) == kFrozen;
}

}
