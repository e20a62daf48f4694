/*
 * Destroys the listed slope colliders for good when its action is called; references that are
 * already empty are skipped.
 */
#include "model/Ramps.h"

#include "platform/physics/MeshCollider.h"

namespace model {

void Ramps::Describe(Schema<Ramps>& schema) {
    schema.Field("_meshColliders", &Ramps::_meshColliders);
    schema.Action("MeshCollidersOff", &Ramps::MeshCollidersOff);
}

void Ramps::MeshCollidersOff() {
    for (const Ref<MeshCollider>& collider : _meshColliders) {
        if (collider) collider->Destroy();
    }
}

}
