#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/ArmedPlayer.h"

namespace support {

inline const std::vector<std::string> kCars{"runabout", "sundae", "racer", "stomper"};
inline const std::vector<std::string> kWheeled{"runabout", "sundae", "racer", "stomper", "thumper"};
inline const std::vector<std::string> kAircraft{"hopper", "hornet", "skylark", "comet"};

/// The shipped player and the shipped vehicles, on a runway long enough for top speed. They are driven by keys.
class Garage : public ArmedPlayer {
public:
    Garage();

    /// Spawns the entry of this name in catalogue/vehicles, facing +z, and gives its model.
    SceneObject& SpawnVehicle(std::string_view name, const Vec3& position = Vec3(0));
    /// The same, full-grown and at rest.
    SceneObject& Park(std::string_view name, const Vec3& position = Vec3(0));
    /// Puts the player behind it, and the crosshair on it.
    void Approach(SceneObject& vehicle);
    void Board(SceneObject& vehicle);
    SceneObject& ParkAndBoard(std::string_view name, const Vec3& position = Vec3(0));
    void Leave();

    /// Holds down exactly these keys from now on.
    void Hold(std::vector<std::string> keys);
    void HoldFor(std::vector<std::string> keys, float seconds);

    std::vector<SceneObject*> Projectiles();
    int CountPlaying(std::string_view clip);

private:
    std::vector<std::string> _held;
};

float SpeedOf(const SceneObject& vehicle);
/// Degrees from upright.
float TiltOf(const SceneObject& object);

}
