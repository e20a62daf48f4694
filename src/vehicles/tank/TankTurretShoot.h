#pragma once

#include "vehicles/guns/VehicleGun.h"

namespace vehicles {

class JsVehicleController;
class TankTurretController;

/// A tank's gun: fires along the barrel, for as long as the tank is driven.
class TankTurretShoot final : public VehicleGun {
public:
    static void Describe(Schema<TankTurretShoot>& schema);

    void SetUpFactory(model::IFactory<model::CreatedObject>& factory) { _factory = factory; }

private:
    void OnCreate() override;
    Launch NextLaunch() const override;

    void OnCarEnter();
    void OnCarExit();

    Ref<SceneObject> muzzle;

    Ref<TankTurretController> _tankTurretController;
    Ref<JsVehicleController> _vehicleController;
};

}
