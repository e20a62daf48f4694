#pragma once

#include "Prelude.h"

namespace player {
class PlayerBehaviour;
}

namespace vehicles {

class HelicopterMovement;
class PlayerHelicopter_UI;

/// Hands the player over to a helicopter or plane, and takes the player back.
class PlayerHelicopter final : public Component {
public:
    static void Describe(Schema<PlayerHelicopter>& schema);

    void OnHelicopterEnter(HelicopterMovement& helicopterController);
    void OnHelicopterExit();

    /// The one that the player pilots; empty on foot.
    Ref<HelicopterMovement> HelicopterController;

private:
    void OnCreate() override;

    Ref<PlayerHelicopter_UI> _playerHelicopterUI;
    Ref<player::PlayerBehaviour> _playerBehaviour;
};

}
