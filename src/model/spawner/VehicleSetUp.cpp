// The spawner's set-up steps for cars, tanks, helicopters and planes. They live on their model, and leave the root
// empty.

#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject_SO.h"
#include "model/CreatedObjectsCollection.h"
#include "model/spawner/CreatedObjectFactory.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Outline.h"
#include "vehicles/aircraft/HelicopterMovement.h"
#include "vehicles/aircraft/HelicopterWeapons.h"
#include "vehicles/car/JsVehicleController.h"
#include "vehicles/tank/TankTurretShoot.h"

namespace model {

// The root's body is left to the caller: SetUpWheeled destroys it beforehand, while SetUpAircraft
// reads its mass first. The model must not have a CreatedObject of its own, since one is added
// here.
CreatedObject& CreatedObjectFactory::MoveOntoModel(const Spawning& spawning) {
    spawning.root.Collider->Destroy();
    spawning.root.Require<NavAgent>().Destroy();
    auto& live = spawning.model.AddComponent<CreatedObject>();
    HandOver(spawning.root, live);
    spawning.model.AddComponent<creatures::CreatedObjectHealth>().SetUpHealth(spawning.entry.HealthSettings);
    return live;
}

// The steps that cars and tanks share. The model brings its own body, controller and box, so these
// are switched on and configured rather than added.
void CreatedObjectFactory::SetUpWheeled(const Spawning& spawning) {
    spawning.root.Rigidbody->Destroy();
    CreatedObject& live = MoveOntoModel(spawning);

    auto& controller = live.Require<vehicles::JsVehicleController>();
    controller.SetEnabled(true);
    controller.SetUpCarSettings(spawning.entry.CarSettings);

    // This is the model's body; the root's is already destroyed. Once it is no longer kinematic,
    // physics moves the vehicle.
    live.Rigidbody->SetKinematic(false);
    auto& box = live.Require<BoxCollider>();
    box.SetMaterial(spawning.entry.CarSettings.PhysicMaterial);
    box.SetEnabled(true);

    live.SetUp(spawning.entry, {});
    _objectCollection->AddStaticObject(live);
}

// Only a car has gravity switched on explicitly; a tank keeps what its model's body has.
void CreatedObjectFactory::SetUpCar(const Spawning& spawning) {
    SetUpWheeled(spawning);
    spawning.model.Require<RigidBody>().SetUseGravity(true);
}

void CreatedObjectFactory::SetUpTank(const Spawning& spawning) {
    SetUpWheeled(spawning);
    // The turret is handed this factory in place of settings.
    spawning.model.Require<vehicles::TankTurretShoot>().SetUpFactory(*this);
}

// Unlike a wheeled vehicle, an aircraft has its body, outline and box added here, which is why
// MissingFromModel does not ask for them. The material is a parameter because it is the one thing
// in which helicopters and planes differ.
void CreatedObjectFactory::SetUpAircraft(const Spawning& spawning, const PhysicMaterial* material) {
    auto& body = spawning.model.AddComponent<RigidBody>();
    body.SetMass(spawning.root.Rigidbody->Mass());
    // The complement sets every constraint except the vertical position, so physics can move the
    // craft up and down but neither sideways nor round.
    body.SetConstraints(~RigidBodyConstraints::FreezePositionY);
    body.SetInterpolation(RigidBodyInterpolation::Interpolate);
    auto& outline = spawning.model.AddComponent<Outline>();
    CreatedObject& live = MoveOntoModel(spawning);

    const HelicopterSettings& settings = spawning.entry.HelicopterSettings;
    auto& movement = live.Require<vehicles::HelicopterMovement>();
    movement.SetEnabled(true);
    movement.SetUpMovement(settings);
    live.Require<vehicles::HelicopterWeapons>().SetUpHelicopterWeapons(*this);

    auto& box = spawning.model.AddComponent<BoxCollider>();
    box.SetCenter(settings.ColliderCenter);
    box.SetSize(settings.ColliderSize);
    box.SetMaterial(material);

    live.SetUp(spawning.entry, {.outline = &outline});
    _objectCollection->AddStaticObject(live);
}

void CreatedObjectFactory::SetUpHelicopter(const Spawning& spawning) {
    SetUpAircraft(spawning, spawning.entry.HelicopterSettings.PhysicMaterial);
}

// Only the material comes from CarSettings; a plane's movement and collider still use
// HelicopterSettings.
void CreatedObjectFactory::SetUpPlane(const Spawning& spawning) {
    SetUpAircraft(spawning, spawning.entry.CarSettings.PhysicMaterial);
}

}
