#pragma once

#include "Prelude.h"
#include "model/CreatedObject.h"
#include "model/IFactory.h"

namespace platform {
struct PhysicMaterial;
}

namespace creatures {
class BotsSettings;
}

namespace model {

struct FactorySettings;

/// The spawner of a game scene: puts an entry's model into the root template of its kind, scales it in, and adds and
/// sets up its behaviours. The set-up steps lie beside this file, in one file for each family of kinds.
///
/// For a vehicle or a Vornel, what `Spawn` returns lasts only to the end of the frame: long enough to place it.
class CreatedObjectFactory final : public WorldMember, public IFactory<CreatedObject> {
public:
    CreatedObjectFactory(World& world, const FactorySettings& settings, CreatedObjectsCollection& objectCollection,
                         creatures::BotsSettings& botsSettings, Container& container);

    /// Throws std::out_of_range for a kind that has no root template.
    CreatedObject& Spawn(const CreatedObject_SO& createdObjectSo, SceneObject& player) override;

private:
    /// A root and a model that have just been instantiated, and what for.
    struct Spawning {
        CreatedObject& root;
        const CreatedObject_SO& entry;
        SceneObject& model;
        SceneObject& player;
    };

    void SetUp(const Spawning& spawning);
    /// For the kinds that live on their model: the root is left empty, and is destroyed along with `live`, so that
    /// empty roots do not pile up in a scene.
    static void HandOver(CreatedObject& root, CreatedObject& live);

    // CreatureSetUp.cpp
    void SetUpEntity(const Spawning& spawning);
    void SetUpBoss(const Spawning& spawning);
    void SetUpVornel(const Spawning& spawning);
    void SetUp2DEntity(const Spawning& spawning);

    // PropSetUp.cpp
    void SetUpProp(const Spawning& spawning);
    void SetupRamp(const Spawning& spawning);
    void SetUpBarrel(const Spawning& spawning);

    // VehicleSetUp.cpp
    void SetUpCar(const Spawning& spawning);
    void SetUpTank(const Spawning& spawning);
    void SetUpHelicopter(const Spawning& spawning);
    void SetUpPlane(const Spawning& spawning);
    void SetUpWheeled(const Spawning& spawning);
    void SetUpAircraft(const Spawning& spawning, const PhysicMaterial* material);
    /// Gives the model its own CreatedObject and health, and strips the root of all but its body.
    static CreatedObject& MoveOntoModel(const Spawning& spawning);

    // WeaponSetUp.cpp
    void SetUpProjectile(const Spawning& spawning);
    void SetUpWeapon(const Spawning& spawning);

    const FactorySettings& _settings;
    Ref<CreatedObjectsCollection> _objectCollection;
    Ref<creatures::BotsSettings> _botsSettings;
    Ref<Container> _container;
};

}
