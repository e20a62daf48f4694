/*
 * Builds the floor, the bots' switch and a bare player in a test world, then a container that
 * makes the real spawner. The scene objects must be there before the container is built, because
 * it takes BotsSettings from the active scene. Spawning and enlisting then go through that
 * container, which shares one registry with the spawner.
 */
#include "support/Arena.h"

#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "model/spawner/CreatedObjectFactory.h"
#include "model/spawner/FactorySettings.h"
#include "platform/inject/ContainerBuilder.h"

namespace support {

using namespace model;
using creatures::BotsSettings;

void Enlist(CreatedObject& creature, CreatedObjectTeamType team, CreatedObjectsCollection& registry) {
    // The creature must have an Attack. A team other than Blue or Red changes that part only and
    // is entered in no list.
    creature.Attack->ChangeTeamType(team);
    if (team == CreatedObjectTeamType::Blue) registry.AddBlueEntity(creature);
    if (team == CreatedObjectTeamType::Red) registry.AddRedEntity(creature);
}

CreatedObject& SpawnAt(IFactory<CreatedObject>& factory, const CreatedObject_SO& entry, SceneObject& player,
                       const Vec3& position, float heading) {
    SceneObject& root = factory.Spawn(entry, player).Object();
    root.SetPositionAndRotation(position + entry.SpawnOffset, AngleAxis(heading, kUp));
    // Where the model below the root brings a CreatedObject of its own, the last in the hierarchy
    // is that one; otherwise it is the root's.
    return *root.GetComponentsInChildren<CreatedObject>().back();
}

Arena::Arena(TestWorldOptions options) : TestWorld(std::move(options)) {
    // A box 1 high centred at -0.5 has its top at height 0, and 60 across reaches from -30 to 30,
    // so the player at -20 is over it.
    Build(R"(
        name: Floor
        components: [BoxCollider: {size: [60, 1, 60], center: [0, -0.5, 0]}, NavSurface: {size: [60, 10, 60]}])");
    Build("{name: Bots, components: [Image, Button, BotsSettings: {onOffButton: .}]}");
    _player = Build("{name: Player, position: [0, 0, -20]}");

    World& world = **this;
    ContainerBuilder builder(world.Scenes().Active());
    builder.RegisterInstance(world);
    builder.Register<CreatedObjectsCollection>(Sharing::Single);
    builder.RegisterInstance(world.GetContent().Load<FactorySettings_SO>("catalogue/spawner").FactorySettings);
    builder.RegisterComponentInScene<BotsSettings>();
    builder
        .Register<CreatedObjectFactory, World, const FactorySettings, CreatedObjectsCollection, BotsSettings,
                  Container>(Sharing::Single)
        .As<IFactory<CreatedObject>>();
    _container = builder.Build(nullptr);
    Step();
}

IFactory<CreatedObject>& Arena::Factory() { return _container->Resolve<IFactory<CreatedObject>>(); }

CreatedObjectsCollection& Arena::Registry() { return _container->Resolve<CreatedObjectsCollection>(); }

BotsSettings& Arena::Bots() { return _container->Resolve<BotsSettings>(); }

CreatedObject& Arena::Spawn(const CreatedObject_SO& entry, const Vec3& position) {
    return SpawnAt(Factory(), entry, Player(), position);
}

CreatedObject& Arena::Spawn(std::string_view entry, const Vec3& position) { return Spawn(Entry(entry), position); }

// The support:: is needed, as this member hides the free function of the same name.
void Arena::Enlist(CreatedObject& creature, CreatedObjectTeamType team) { support::Enlist(creature, team, Registry()); }

}
