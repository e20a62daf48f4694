#include "vehicles/boarding/Seat.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace vehicles {

void Seat::Describe(Schema<Seat>& schema) {
    schema.Field("exits", &Seat::exits).NotEmpty();
    schema.Field("riderSize", &Seat::riderSize);
    schema.Field("obstacles", &Seat::obstacles);
    schema.Field("walls", &Seat::walls);
}

void Seat::OnCreate() { _insidePosition = Object().LocalPosition(); }

void Seat::Take(SceneObject& rider) {
    _rider = rider;
    _riderSizeOnFoot = rider.Scale();
    Object().SetLocalPosition(_insidePosition);
    rider.SetParent(&Object());
    Pin();
}

void Seat::Pin() {
    if (_rider) _rider->SetLocalPosition(Vec3(0));
}

void Seat::Release() {
    Object().SetPosition(FindExit());
    _rider->SetParent(nullptr);
    _rider->SetPosition(Object().Position());
    // Given back its size on foot: a vehicle whose size changes during the ride, as one still growing in when it was
    // boarded does, would otherwise leave the rider larger or smaller for good.
    _rider->SetLocalScale(_riderSizeOnFoot);
    _rider = nullptr;
}

Vec3 Seat::FindExit() const {
    const Transform level{Object().Position(), AngleAxis(Object().EulerAngles().y, kUp), Object().Scale()};
    for (const Vec3& exit : exits) {
        if (const Vec3 feet = level.TransformPoint(exit); HasRoom(feet)) return feet;
    }
    return level.TransformPoint(exits.back());
}

bool Seat::HasRoom(const Vec3& feet) const {
    auto& physics = GetWorld().Get<Physics>();
    const Vec3 middle = feet + kUp * (riderSize.y / 2);
    if (!physics.OverlapBox(middle, riderSize / 2.0F, kNoRotation, obstacles).empty()) return false;

    const Vec3 way = middle - Object().Position();
    return !physics.Raycast({Object().Position(), Normalized(way)}, glm::length(way), walls);
}

}
