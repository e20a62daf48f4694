/*
 * Sets up projectiles, which live on the root, and weapons, which live on the model. Neither step
 * calls SetUp on the root or adds it to the objects collection.
 */
#include <stdexcept>

#include "model/CreatedObject_SO.h"
#include "model/spawner/CreatedObjectFactory.h"
#include "platform/physics/CapsuleCollider.h"
#include "player/weapons/WeaponBehaviour.h"
#include "player/weapons/projectiles/GrenadeProjectile.h"
#include "player/weapons/projectiles/RocketProjectile.h"

namespace model {
namespace {

// Adds the behaviour for the type and returns it as the common base, so the caller treats all
// three alike.
player::WeaponProjectile& AddProjectile(SceneObject& root, ProjectileType type) {
    switch (type) {
        case ProjectileType::Default: return root.AddComponent<player::WeaponProjectile>();
        case ProjectileType::Rocket: return root.AddComponent<player::RocketProjectile>();
        case ProjectileType::Grenade: return root.AddComponent<player::GrenadeProjectile>();
    }
    // Reached only by a value outside the enumerators, such as a bad number cast to the type.
    throw std::out_of_range("no such ProjectileType");
}

}

// The capsule is laid along Z, so ColliderHeight is its length in that direction.
void CreatedObjectFactory::SetUpProjectile(const Spawning& spawning) {
    const ProjectileSettings& settings = spawning.entry.ProjectileSettings;
    auto& capsule = spawning.root.Require<CapsuleCollider>();
    capsule.SetDirection(CapsuleDirection::Z);
    capsule.SetCenter(settings.ColliderCenter);
    capsule.SetRadius(settings.ColliderRadius);
    capsule.SetHeight(settings.ColliderHeight);
    AddProjectile(spawning.root.Object(), settings.Type).SetUpPlayerMovement(spawning.player);
}

void CreatedObjectFactory::SetUpWeapon(const Spawning& spawning) {
    auto& weapon = spawning.model.Require<player::WeaponBehaviour>();
    // Switched on before its set-up, which receives the factory and the whole entry.
    weapon.SetEnabled(true);
    weapon.SetUpWeapon(this, spawning.entry);
}

}
