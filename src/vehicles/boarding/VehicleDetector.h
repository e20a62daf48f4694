#pragma once

#include "Prelude.h"
#include "player/Crosshair.h"

namespace player {
class PlayerDragging;
}

namespace vehicles {

/// Watches the crosshair for a vehicle of one kind that the player could board.
class VehicleDetector : public Component {
public:
    static void Describe(Schema<VehicleDetector>& schema);

    /// Off while something is carried.
    void ChangeDetectState(bool status);

protected:
    /// For the length of a ride, neither vehicles nor things to carry are looked for.
    void SetRiding(bool isRiding);

    LayerMask _vehicleLayer;  // each kind describes it under a name of its own

private:
    /// The vehicle of its kind on `object` becomes the candidate, or none does.
    virtual void SetCandidate(const SceneObject* object) = 0;

    void OnCreate() override;
    void OnFrame() override;
    /// Switched off with the player, it keeps no candidate that a tap could board from out of sight.
    void OnDisable() override { SetCandidate(nullptr); }

    float rayLength = 0;

    player::Crosshair _crosshair;
    Ref<player::PlayerDragging> _playerDragging;
    bool _canDetect = true;
};

}
