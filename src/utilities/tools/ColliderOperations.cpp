/*
 * Offers three designer commands for the colliders of an object and its children. Two set the
 * enabled flag through SwitchColliders, and the third destroys the colliders for good.
 */
#include "utilities/tools/ColliderOperations.h"

#include "platform/physics/Collider.h"

namespace utilities {

void ColliderOperations::Describe(Schema<ColliderOperations>& schema) {
    schema.Command("Enable Colliders", &ColliderOperations::EnableColliders);
    schema.Command("Disable Colliders", &ColliderOperations::DisableColliders);
    schema.Command("Destroy Colliders", &ColliderOperations::DestroyColliders);
}

void ColliderOperations::SwitchColliders(bool enabled) {
    for (Collider* collider : Object().GetComponentsInChildren<Collider>()) collider->SetEnabled(enabled);
}

void ColliderOperations::DestroyColliders() {
    // The loop ends before DestroyDoomed is called, so the gathered pointers are not followed
    // after it.
    for (Collider* collider : Object().GetComponentsInChildren<Collider>()) collider->Destroy();
    GetWorld().DestroyDoomed();  // commands run between frames, so this need not wait for the end of one
}

}
