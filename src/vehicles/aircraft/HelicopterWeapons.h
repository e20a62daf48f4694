#pragma once

#include <vector>

#include "vehicles/guns/VehicleGun.h"

namespace vehicles {

class HelicopterMovement;

/// The gun of a helicopter or plane: fires along the nose from any one of its muzzles, while there is a pilot.
class HelicopterWeapons final : public VehicleGun {
public:
    static void Describe(Schema<HelicopterWeapons>& schema);

    void SetUpHelicopterWeapons(model::IFactory<model::CreatedObject>& factory) { _factory = factory; }

private:
    void OnCreate() override;
    Launch NextLaunch() const override;

    void OnHelicopterEnter();

    std::vector<Ref<SceneObject>> muzzles;

    Ref<HelicopterMovement> _helicopterMovement;
};

}
