#include "player/tools/DragPoint.h"

#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"

namespace player {

void DragPoint::Describe(Schema<DragPoint>& schema) {
    schema.Field("propLayers", &DragPoint::propLayers);
    schema.Field("obstacles", &DragPoint::obstacles);
    schema.Field("clearance", &DragPoint::clearance).AtLeast(0);
}

void DragPoint::OnFrame() {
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

float DragPoint::LoadDepth() const {
    Bounds load;
    for (const MeshRenderer* mesh : Object().GetComponentsInChildren<MeshRenderer>()) {
        if (propLayers.Contains(mesh->Object().GetLayer())) load.Include(mesh->WorldBounds());
    }
    return load.IsEmpty() ? 0 : Object().Position().y - load.min.y;
}

}
