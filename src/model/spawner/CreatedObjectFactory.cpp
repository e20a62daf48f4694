/*
 * Builds a catalogue entry in the world out of two templates: a root chosen by the entry's kind,
 * and the entry's own model hung beneath it. Spawn then passes the pair to the set-up method of
 * that kind, and injects dependencies last. Where another object takes over the root's part,
 * HandOver ties the root's lifetime to it.
 */
#include "model/spawner/CreatedObjectFactory.h"

#include <stdexcept>

#include "creatures/combat/BotsSettings.h"
#include "model/CreatedObject_SO.h"
#include "model/CreatedObjectsCollection.h"
#include "model/spawner/FactorySettings.h"

namespace model {

CreatedObjectFactory::CreatedObjectFactory(World& world, const FactorySettings& settings,
                                           CreatedObjectsCollection& objectCollection,
                                           creatures::BotsSettings& botsSettings, Container& container)
    : WorldMember(world),
      _settings(settings),
      _objectCollection(objectCollection),
      _botsSettings(botsSettings),
      _container(container) {}

CreatedObject& CreatedObjectFactory::Spawn(const CreatedObject_SO& createdObjectSo, SceneObject& player) {
    // Looked up before anything is instantiated, so a kind without a root template fails without
    // leaving half an object in the scene.
    const auto rootTemplate = _settings.Prefabs.find(createdObjectSo.GetCreatedObjectType());
    if (rootTemplate == _settings.Prefabs.end()) {
        throw std::out_of_range(fmt::format("the kind of '{}' has no root template", createdObjectSo.ModelName()));
    }
    CreatedObject& root = GetWorld().Instantiate(rootTemplate->second);
    // The model must not be null here. The check on entries sees to that for every kind but Url
    // and Panel, which must not be passed in.
    SceneObject& model = GetWorld().Instantiate(*createdObjectSo.Model(), root.ModelParent.Get());
    root.Object().SetPosition(Vec3(0));
    model.SetPosition(Vec3(0));
    // Only the root is scaled, from 0 to 1, so the model grows along with it and keeps its own
    // scale.
    TweenScale(root.Object(), 1, _settings.SpawnDuration).From(0).Eased(_settings.SpawnEase);

    SetUp({root, createdObjectSo, model, player});
    // Has to follow SetUp, so that what it adds under the root is injected too. Set-up code
    // therefore cannot count on injected members of the new object.
    _container->InjectHierarchy(root.Object());
    return root;
}

void CreatedObjectFactory::SetUp(const Spawning& spawning) {
    using enum CreatedObjectType;
    switch (spawning.entry.GetCreatedObjectType()) {
        case Entity: return SetUpEntity(spawning);
        case Prop: return SetUpProp(spawning);
        case Car: return SetUpCar(spawning);
        case Helicopter: return SetUpHelicopter(spawning);
        case Tank: return SetUpTank(spawning);
        case Plane: return SetUpPlane(spawning);
        case Projectile: return SetUpProjectile(spawning);
        case Weapon: return SetUpWeapon(spawning);
        case ExplosiveBarrel: return SetUpBarrel(spawning);
        case Boss: return SetUpBoss(spawning);
        case Vornel: return SetUpVornel(spawning);
        case Entity2D: return SetUp2DEntity(spawning);
        case Ramp: return SetupRamp(spawning);
        // Named rather than left to a default, so that a compiler can warn when a new kind has no
        // case.
        case Url:
        case Panel: return;
    }
}

// Leaves `live` as the acting object and keeps the root's scene object as a mere shell, which goes
// when `live` is destroyed.
void CreatedObjectFactory::HandOver(CreatedObject& root, CreatedObject& live) {
    SceneObject& shell = root.Object();
    // The shell is captured, not `root`, because `root` is given up just below and the handler
    // runs later.
    live.OnObjectDestroy.Subscribe(shell, [&shell](CreatedObject&) { shell.Destroy(); });
    root.Destroy();
}

}
