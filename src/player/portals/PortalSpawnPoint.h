#pragma once

#include "Prelude.h"
#include "player/Crosshair.h"

namespace player {

/// Stays where the next portal would stand: on the ground below the crosshair, clear of walls and of the player.
class PortalSpawnPoint final : public Component {
public:
    static void Describe(Schema<PortalSpawnPoint>& schema);

private:
    void OnCreate() override { _crosshair = Crosshair(GetWorld()); }
    void OnLateFrame() override;

    Vec3 AimedPoint() const;

    LayerMask groundLayer;
    float range = 0;
    float openAirDistance = 0;  // used when nothing is in range
    float minDistance = 0;      // along the ground
    float wallGap = 0;
    float maxDrop = 0;  // with no ground this near below, the portal hangs in the air

    Crosshair _crosshair;
};

}
