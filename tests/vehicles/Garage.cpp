/*
 * Lays the runway, puts the player into and out of vehicles, and turns lists of keys into presses
 * and releases. Boarding and leaving go through HoldFor, which rests on Hold and its record of the
 * keys now down, so a key reported to Input by other means would escape that record.
 */
#include "vehicles/Garage.h"

#include "platform/audio/Audio.h"
#include "platform/device/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "player/controls/FixedTouchField.h"
#include "player/weapons/projectiles/WeaponProjectile.h"

namespace support {

Garage::Garage() {
    // The slabs join into one floor, x from -150 to 150 and z from -150 to 250, with its top at
    // -0.5 + 1 / 2 = 0.
    for (const int x : {-100, 0, 100}) {
        for (const int z : {-100, 0, 100, 200}) {
            Build(
                fmt::format("{{position: [{}, -0.5, {}], components: [BoxCollider: {{size: [100, 1, 100]}}]}}", x, z));
        }
    }
}

SceneObject& Garage::SpawnVehicle(std::string_view name, const Vec3& position) {
    return SpawnAt(Factory(), Entry(fmt::format("catalogue/vehicles/{}", name)), Body(), position).Object();
}

SceneObject& Garage::Park(std::string_view name, const Vec3& position) {
    SceneObject& vehicle = SpawnVehicle(name, position);
    Run(1);
    return vehicle;
}

void Garage::Approach(SceneObject& vehicle) {
    Get<player::FixedTouchField>().SetEnabled(false);  // every ride switches it on again, and it would undo the aim
    // Behind means toward -z in the world, whichever way the vehicle faces. At scale 1 the player
    // stands 6 away, at scale 2 it is 9.
    Body().SetPosition(Flattened(vehicle.Position()) - kForward * (3 + 3 * vehicle.Scale().z));
    Step(3);
    AimAt(vehicle.WorldTransform().TransformPoint(vehicle.Require<BoxCollider>().Center()));
    Step(2);
}

void Garage::Board(SceneObject& vehicle) {
    Approach(vehicle);
    HoldFor({"V"}, 0.1F);
    // A failed ASSERT returns from this method only, so ParkAndBoard still gives the vehicle and
    // the test goes on.
    ASSERT_TRUE(Body().IsUnder(vehicle));
}

SceneObject& Garage::ParkAndBoard(std::string_view name, const Vec3& position) {
    SceneObject& vehicle = Park(name, position);
    Board(vehicle);
    return vehicle;
}

void Garage::Leave() {
    HoldFor({"V"}, 0.1F);
    ASSERT_EQ(Body().Parent(), nullptr);
}

// Reports only what changes: going from W and D to W and A releases D and presses A, with no
// second press of W.
void Garage::Hold(std::vector<std::string> keys) {
    auto& input = (*this)->Get<Input>();
    for (const std::string& key : _held) {
        if (std::ranges::count(keys, key) == 0) input.ReportKey(key, false);
    }
    for (const std::string& key : keys) {
        if (std::ranges::count(_held, key) == 0) input.ReportKey(key, true);
    }
    _held = std::move(keys);
}

void Garage::HoldFor(std::vector<std::string> keys, float seconds) {
    Hold(std::move(keys));
    Run(seconds);
    // Lets go of everything, including keys that were down before the call.
    Hold({});
    Step(3);
}

std::vector<SceneObject*> Garage::Projectiles() {
    std::vector<SceneObject*> found;
    for (auto* projectile : (*this)->Scenes().Active().FindComponents<player::WeaponProjectile>()) {
        found.push_back(&projectile->Object());
    }
    return found;
}

int Garage::CountPlaying(std::string_view clip) { return (*this)->Get<Audio>().CountPlaying(clip); }

float SpeedOf(const SceneObject& vehicle) {
    return glm::dot(vehicle.Require<RigidBody>().Velocity(), vehicle.Forward());
}

// The y of a unit up vector is the cosine of the lean. Rounding can push it just past 1, where
// acos gives NaN, hence the clamp.
float TiltOf(const SceneObject& object) { return glm::degrees(std::acos(glm::clamp(object.Up().y, -1.0F, 1.0F))); }

}
