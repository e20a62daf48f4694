#include "player/tools/DragPoint.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Visual.h"

namespace player {

void DragPoint::Describe(Schema<DragPoint>& schema) {
    schema.Field("obstacles", &DragPoint::obstacles);
    schema.Field("clearance", &DragPoint::clearance).AtLeast(0);
}

void DragPoint::OnLateFrame() {
    const SceneObject& eye = *Object().Parent();
    Object().SetLocalPosition(_restingPlace);
    Object().SetRotation(LookRotation(Flattened(eye.Forward())));

    auto& physics = GetWorld().Get<Physics>();
    const Vec3 reach = Object().Position() - eye.Position();
    if (const auto hit = physics.Raycast({eye.Position(), Normalized(reach)}, glm::length(reach), obstacles))
        Object().SetPosition(hit->point + hit->normal * clearance);

    const float depth = LoadDepth();
    if (depth <= clearance) return;
    if (const auto ground = physics.Raycast({Object().Position(), -kUp}, depth, obstacles))
        Object().SetPosition(ground->point + kUp * depth);
}

namespace {

/// A part that the simulation moves on its own, as the bones of a creature that died in the hand, hangs from the hand
/// no more: it falls away and lies on the ground below. Lifting the hand over it would lift it again, frame after
/// frame, without end.
bool IsLoose(const SceneObject& part) {
    const RigidBody* body = RigidBody::Above(&part);
    return body != nullptr && body->IsLoose();
}

}

float DragPoint::LoadDepth() const {
    Bounds load;
    for (const Visual* visual : Object().GetComponentsInChildren<Visual>()) {
        // Sparks and smoke fly off on their own, and are no part of its body.
        if (visual->IsRunning() && dynamic_cast<const ParticleEffect*>(visual) == nullptr && !IsLoose(visual->Object()))
            load.Include(visual->WorldBounds());
    }
    // Its body too, which is switched off while it is carried and lands when it is let go.
    for (Collider* body : Object().GetComponentsInChildren<Collider>()) {
        if (body->IsTrigger() || IsLoose(body->Object())) continue;
        if (const std::optional<Vec3> lowest = body->FurthestPoint(-kUp)) load.Include(*lowest);
    }
    return load.IsEmpty() ? 0 : Object().Position().y - load.min.y;
}

}
