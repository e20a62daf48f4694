// The spawner's set-up steps for what stands still: props, ramps and barrels.

#include "creatures/ExplosiveBarrel.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject_SO.h"
#include "model/CreatedObjectsCollection.h"
#include "model/spawner/CreatedObjectFactory.h"
#include "model/spawner/FactorySettings.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Outline.h"
#include "platform/render/Visual.h"

namespace model {
namespace {

constexpr float kSecondsUntilMeasured = 0.5F;  // by then the object is placed, and has its full size
constexpr float kBarrelCenterHeight = 0.3F;

/// Leaves the root without a body, so that it never falls. With something to measure, it gets a box of that size.
Task SetUpScenery(CreatedObject& root, const CreatedObject_SO* entry, float outlineWidth, Ref<Visual> measured,
                  Ref<CreatedObjectsCollection> collection) {
    SceneObject& object = root.Object();
    object.Require<NavAgent>().Destroy();
    object.Require<CapsuleCollider>().Destroy();
    object.Require<RigidBody>().Destroy();
    auto& health = object.AddComponent<creatures::CreatedObjectHealth>();
    const Ref<Outline> outline = object.AddComponent<Outline>();
    outline->width = outlineWidth;
    health.SetUpHealth(entry->HealthSettings);

    if (measured) {
        const Ref<BoxCollider> box = object.AddComponent<BoxCollider>();
        root.Collider = box;  // else one picked up meanwhile stays solid in its carrier's hands, and shoves it
        co_await Seconds(kSecondsUntilMeasured);
        box->SetSize(measured->WorldBounds().Size());
    }
    root.SetUp(*entry, {.outline = outline.Get()});
    collection->AddStaticObject(root);
}

}

void CreatedObjectFactory::SetUpProp(const Spawning& spawning) {
    Visual* measured = spawning.entry.NeedBoxColliderForProps ? &spawning.model.Require<Visual>() : nullptr;
    SetUpScenery(spawning.root, &spawning.entry, _settings.OutlineWidth, measured, _objectCollection);
}

void CreatedObjectFactory::SetupRamp(const Spawning& spawning) {
    auto& measured = spawning.model.Children().front()->Require<Visual>();
    SetUpScenery(spawning.root, &spawning.entry, _settings.OutlineWidth, measured, _objectCollection);
}

void CreatedObjectFactory::SetUpBarrel(const Spawning& spawning) {
    CreatedObject& root = spawning.root;
    root.Require<NavAgent>().Destroy();
    auto& capsule = root.Require<CapsuleCollider>();
    capsule.SetCenter({capsule.Center().x, kBarrelCenterHeight, capsule.Center().z});

    auto& outline = root.Object().AddComponent<Outline>();
    auto& barrel = root.Object().AddComponent<creatures::ExplosiveBarrel>();
    barrel.SetUpBarrel(spawning.entry.HealthSettings, _settings.ExplodeEffect);
    outline.width = _settings.OutlineWidth;
    root.Rigidbody->SetConstraints(RigidBodyConstraints::FreezeAll);

    root.SetUp(spawning.entry, {.outline = &outline});
    _objectCollection->AddStaticObject(root);
}

}
