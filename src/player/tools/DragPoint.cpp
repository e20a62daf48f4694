#include "player/tools/DragPoint.h"

#include "platform/physics/Physics.h"

namespace player {

void DragPoint::Describe(Schema<DragPoint>& schema) {
    schema.Field("obstacles", &DragPoint::obstacles);
    schema.Field("clearance", &DragPoint::clearance).AtLeast(0);
}

void DragPoint::OnFrame() {
    Object().SetLocalPosition(_restingPlace);
    const Vec3 eye = Object().Parent()->Position();
    const Vec3 reach = Object().Position() - eye;
    if (const auto hit = GetWorld().Get<Physics>().Raycast({eye, Normalized(reach)}, glm::length(reach), obstacles)) {
        Object().SetPosition(hit->point + hit->normal * clearance);
    }
}

}
