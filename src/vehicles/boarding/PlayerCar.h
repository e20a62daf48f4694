#pragma once

#include "Prelude.h"

namespace player {
class PlayerBehaviour;
}

namespace vehicles {

class JSInputController;
class JsVehicleController;

/// Hands the player over to a car or tank, and takes the player back.
class PlayerCar final : public Component {
public:
    static void Describe(Schema<PlayerCar>& schema);

    void OnCarEnter(JsVehicleController& carController);
    void OnCarExit();

    /// The one that the player sits in; empty on foot.
    Ref<JsVehicleController> CarController;

private:
    void OnCreate() override;

    Ref<SceneObject> playerModel;

    Ref<JSInputController> _inputController;
    Ref<player::PlayerBehaviour> _playerBehaviour;
};

}
