/*
 * Hands the physics types to the registry, with PhysicsSettings going through a call of its own.
 */
#include "platform/physics/Types.h"

#include "platform/assets/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/WheelCollider.h"

namespace platform {

void AddPhysicsTypes(TypeRegistry& types) {
    // Collider is not listed: it is a base, whose fields SphereCollider brings in through
    // Base<Collider> in its own Describe.
    types.Add<BoxCollider, CapsuleCollider, CharacterJoint, Collider2D, MeshCollider, PhysicMaterial, RigidBody,
              SphereCollider, WheelCollider>();
    types.AddSettings<PhysicsSettings>();
}

}
