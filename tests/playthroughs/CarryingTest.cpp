#include "model/PlayableCreature.h"
#include "platform/physics/Collider.h"
#include "player/tools/PlayerDragging.h"
#include "support/Catalogue.h"
#include "support/DrawnDepth.h"
#include "support/Playtest.h"
#include "vehicles/tank/TankTurretController.h"

namespace support {
namespace {

using model::CreatedObjectType;

/// Whatever the gravity gun spawns and the carry button picks up.
bool IsCarriedInPlay(CreatedObjectType type) {
    using enum CreatedObjectType;
    return type != Boss && type != Weapon && type != Projectile && type != Url && type != Panel;
}

/// A flat stretch of the meadow ahead of the player, and a spot by its feet that brings the hand down to the ground.
constexpr Vec3 kSpot{0, 0, 8};
constexpr Vec3 kNearFeet{0, 0, 2.5F};
constexpr Vec3 kOutOfTheWay{-30, 0.1F, 0};

/// How a thing is let go: presses of the x and z turn buttons, from upright.
struct Pose {
    const char* name;
    const char* file;
    int turnsAboutX;
    int turnsAboutZ;
};
/// Those whose pictures are taken at rest: a car and a helicopter turned over, and a creature grown.
constexpr std::string_view kPictured[] = {"catalogue/vehicles/runabout", "catalogue/vehicles/hornet",
                                          "catalogue/creatures/major-moon"};

constexpr Pose kPoses[] = {
    {"upright", "upright", 0, 0},
    {"upside down", "upside-down", 12, 0},
    {"on its side", "on-its-side", 0, 6},
    {"upside down and leaning", "leaning", 12, 3},
};

class Carrying : public testing::Test {
protected:
    void ExpectHeldClear(const SceneObject& thing, std::string_view when) {
        EXPECT_LE(_depth.Of(thing), _isWalkingMachine ? kStepDepth : kHeldDepth) << when;
    }

    /// Steps up to it and puts it in the crosshair; the middle of a table or an arch is thin air.
    void Face(const SceneObject& thing) {
        game.PlacePlayer({0, 0.1F, 0});
        game.AimAt(thing);
        for (const Collider* part : thing.GetComponentsInChildren<Collider>()) {
            game.Step(2);
            if (game.CanTap("DragButton")) return;
            game.AimAt(part->Object().WorldTransform().TransformPoint(part->Center()));
        }
    }

    /// Spawns it on the meadow, picks it up and brings it down by the player's feet.
    Ref<SceneObject> PickUpNew(const model::CreatedObject_SO& entry) {
        game.Spawn(entry.Path(), kSpot);
        game.Wait(1);
        const Ref<SceneObject> thing = game.SpawnedFrom(entry);
        Face(*thing);
        game.Tap("DragButton");
        if (!game.Find<player::PlayerDragging>().IsDragging()) return {};
        game.AimAt(kNearFeet);
        return thing;
    }

    /// Presses one of the size buttons until the thing grows no more.
    void MakeLargest(const SceneObject& thing) {
        for (int press = 0; press < 40; ++press) {
            const Vec3 before = thing.LocalScale();
            game.Tap(_isCreature ? "LevelUpButton" : "BiggerButton");
            game.Wait(0.3F);
            ExpectHeldClear(thing, fmt::format("growing, press {}", press));
            if (thing.LocalScale() == before) return;
        }
        ADD_FAILURE() << "it never stopped growing";
    }

    /// Takes the thing through every turn of a rotate button, and back to where it was.
    void TurnRound(const SceneObject& thing, std::string_view button) {
        for (int press = 1; press <= 24; ++press) {
            game.Tap(button);
            ExpectHeldClear(thing, fmt::format("{} press {}", button, press));
        }
    }

    void TurnEveryWay(const SceneObject& thing) {
        if (_isCreature) {
            TurnRound(thing, "TurnCreatureButton");
        } else {
            for (const char* button : {"RotateXButton", "RotateYButton", "RotateZButton"}) TurnRound(thing, button);
        }
    }

    void Turn(const Pose& pose) {
        for (int press = 0; press < pose.turnsAboutX; ++press) game.Tap("RotateXButton");
        for (int press = 0; press < pose.turnsAboutZ; ++press) game.Tap("RotateZButton");
    }

    /// Lets it go, and measures it once it has come to rest: a big car let go on its side takes seconds to roll back
    /// onto its wheels.
    void ExpectRestingClear(const Ref<SceneObject>& thing, std::string_view when) {
        game.Tap("DragButton");
        // Out of the way of a tail or a wing that reaches back through the player.
        game.PlacePlayer(kOutOfTheWay);
        Transform before = thing->WorldTransform();
        int stillFor = 0;
        for (float waited = 0; stillFor < 3 && waited < kLongestFall; waited += kRestCheck) {
            game.Wait(kRestCheck);
            ASSERT_TRUE(thing) << "it was lost " << when;
            const Transform now = thing->WorldTransform();
            const bool isStill = glm::distance(now.position, before.position) < 0.01F * glm::length(now.scale) &&
                                 std::abs(glm::dot(now.rotation, before.rotation)) > 1 - 1e-6F;
            stillFor = isStill ? stillFor + 1 : 0;
            before = now;
        }
        EXPECT_EQ(stillFor, 3) << "it never came to rest " << when;
        EXPECT_LE(_depth.Of(*thing), kRestingDepth) << "let go " << when;
    }

    /// A picture of it from a few steps away, to be looked at.
    void Picture(const SceneObject& thing, std::string_view name) {
        game.PlacePlayer(thing.Position() + Vec3(-4, 0.1F, -7) * std::max(1.0F, thing.LocalScale().y));
        game.AimAt(thing);
        game.Screenshot(name);
        game.PlacePlayer(kOutOfTheWay);
    }

    // A carried thing keeps a small gap, but the feet of a walking machine stay planted where they stood, and step
    // about as they do on the ground. What rests on its colliders, or on its feet, may press a hair's breadth into
    // the turf.
    static constexpr float kHeldDepth = 0.01F;
    static constexpr float kStepDepth = 0.3F;
    static constexpr float kRestingDepth = 0.02F;
    static constexpr float kRestCheck = 0.25F;  // seconds
    static constexpr float kLongestFall = 12;   // seconds

    Playtest game{{.scene = "Meadow"}};
    DrawnDepth _depth{game.GetWorld()};
    bool _isCreature = false;
    bool _isWalkingMachine = false;
};

TEST_F(Carrying, EverythingAsBigAsItGoesAndTurnedEveryWayStaysAboveTheGround) {
    for (const model::CreatedObject_SO* entry : AllEntries(game.GetWorld().GetContent())) {
        if (!IsCarriedInPlay(entry->GetCreatedObjectType())) continue;
        SCOPED_TRACE(entry->Path());
        _isCreature = model::IsPlayableCreature(entry->GetCreatedObjectType());
        _isWalkingMachine = entry->GetCreatedObjectType() == CreatedObjectType::Vornel;  // its legs are a Mech's
        for (const bool largest : {false, true}) {
            const std::span<const Pose> poses = _isCreature ? std::span(kPoses).first(1) : std::span(kPoses);
            for (const Pose& pose : poses) {
                const std::string when = fmt::format("{}, {}", largest ? "at its largest" : "as spawned", pose.name);
                SCOPED_TRACE(when);
                const Ref<SceneObject> thing = PickUpNew(*entry);
                ASSERT_TRUE(thing) << "it was not picked up";
                if (largest) MakeLargest(*thing);
                if (&pose == &poses.front()) TurnEveryWay(*thing);
                Turn(pose);
                game.Step(2);
                ExpectHeldClear(*thing, "held");
                ExpectRestingClear(thing, when);
                if (!thing) return;
                if (std::ranges::count(kPictured, entry->Path()) > 0 && (largest || &pose != &poses.front()))
                    Picture(*thing,
                            fmt::format("resting-{}-{}{}", entry->Name(), largest ? "largest-" : "", pose.file));
                thing->Destroy();
                game.Step();
            }
        }
    }
}

// A helicopter or a plane that lands on its hull, let go leaning, slides on across the turf at whatever speed the
// landing left it, unless its skids grip once they slide. Cars and the tank stand on their wheels, and always stopped.
TEST_F(Carrying, EveryVehicleLetGoLeaningComesToRest) {
    using enum CreatedObjectType;
    constexpr CreatedObjectType kVehicles[] = {Helicopter, Plane, Car, Tank};
    constexpr int kTurnsAboutZ = 3;
    constexpr float kSettling = 15;  // seconds
    constexpr float kStill = 0.02F;  // units a second
    for (const model::CreatedObject_SO* entry : AllEntries(game.GetWorld().GetContent())) {
        if (std::ranges::count(kVehicles, entry->GetCreatedObjectType()) == 0) continue;
        SCOPED_TRACE(entry->Path());
        const Ref<SceneObject> vehicle = PickUpNew(*entry);
        ASSERT_TRUE(vehicle) << "it was not picked up";
        for (int press = 0; press < kTurnsAboutZ; ++press) game.Tap("RotateZButton");
        game.Step(2);
        game.Tap("DragButton");
        game.PlacePlayer(kOutOfTheWay);
        game.Wait(kSettling);
        ASSERT_TRUE(vehicle) << "it was lost";
        const Vec3 settled = vehicle->Position();
        game.Wait(1);
        EXPECT_LT(glm::distance(vehicle->Position(), settled), kStill) << "units a second, 15 s after it was let go";
        vehicle->Destroy();
        game.Step();
    }
}

TEST_F(Carrying, ATankWithItsGunRaisedAndTurnedRestsUpsideDownAboveTheGround) {
    const auto& entry = *ReadAs<const model::CreatedObject_SO*>(Node::Parse("catalogue/vehicles/thumper", "test"),
                                                                {game.GetWorld().GetContent()});
    game.Spawn(entry.Path(), kSpot);
    game.Wait(1);
    const Ref<SceneObject> tank = game.SpawnedFrom(entry);
    const auto& turret = tank->Require<vehicles::TankTurretController>();
    game.AimAt(*tank);
    game.Tap("EnterCarButton");
    game.Wait(0.2F);
    {
        HeldFinger aim = game.Hold("TurretField");
        game.WaitUntil("the turret is turned aside", [&] {
            aim.MoveBy({2, 0});
            return DeltaAngle(0, ToEuler(turret.TurretHead->LocalRotation()).y) > 85;
        });
        game.WaitUntil("the gun is raised", [&] {
            aim.MoveBy({0, 2});
            return DeltaAngle(0, ToEuler(turret.Turret->LocalRotation()).x) < -45;
        });
    }
    game.Tap("LeaveCarButton");
    game.Wait(0.5F);

    game.PlacePlayer({0, 0.1F, 0});
    game.AimAt(*tank);
    game.Tap("DragButton");
    ASSERT_TRUE(game.Find<player::PlayerDragging>().IsDragging());
    Turn(kPoses[1]);
    game.Step(2);
    ExpectRestingClear(tank, "upside down with its gun raised");
    EXPECT_LE(_depth.Of(*turret.Turret), kRestingDepth) << "the gun";
    Picture(*tank, "resting-thumper-gun-raised-upside-down");
}

/// Town's red jump rises by 14 degrees towards +z, from the paving at z = 36 to 2 units up at its lip, z = 44, and is
/// 6 wide, from x = 66 to 72. A thing is held over it from before its foot, facing up it, and from beside it, so that
/// either its length or its breadth lies along the rise.
struct OverTheJump {
    const char* name;
    Vec3 standing;
    Vec3 heldOver[3];  // points of the slope
};
constexpr OverTheJump kOverTheJump[] = {
    {"facing up it", {69, 0.1F, 32}, {{69, 0.25F, 37}, {69, 0.75F, 39}, {69, 1.5F, 42}}},
    {"from beside it", {63, 0.1F, 40}, {{67, 1, 40}, {68, 0.5F, 38}, {68, 1.5F, 42}}},
};

TEST(CarryingOverASlope, EverythingHeldOverTheJumpStaysAboveItAllAlongIt) {
    constexpr Vec3 kSpawnSpot{69, 0, 26};
    constexpr float kHeldDepth = 0.01F;  // as on the flat
    constexpr float kStepDepth = 0.3F;   // the planted feet of a walking machine
    Playtest game({.scene = "Town"});
    DrawnDepth depth(game.GetWorld());
    for (const model::CreatedObject_SO* entry : AllEntries(game.GetWorld().GetContent())) {
        if (!IsCarriedInPlay(entry->GetCreatedObjectType())) continue;
        SCOPED_TRACE(entry->Path());
        game.PlacePlayer(kSpawnSpot + Vec3(0, 0.1F, -7));
        game.Spawn(entry->Path(), kSpawnSpot);
        game.Wait(1);
        const Ref<SceneObject> thing = game.SpawnedFrom(*entry);
        game.AimAt(*thing);
        for (const Collider* part : thing->GetComponentsInChildren<Collider>()) {
            game.Step(2);
            if (game.CanTap("DragButton")) break;
            game.AimAt(part->Object().WorldTransform().TransformPoint(part->Center()));
        }
        game.Tap("DragButton");
        ASSERT_TRUE(game.Find<player::PlayerDragging>().IsDragging()) << "it was not picked up";
        const bool isWalkingMachine = entry->GetCreatedObjectType() == CreatedObjectType::Vornel;
        for (const OverTheJump& stance : kOverTheJump) {
            SCOPED_TRACE(stance.name);
            game.PlacePlayer(stance.standing);
            for (const Vec3 point : stance.heldOver) {
                game.AimAt(point);
                game.Step(2);
                EXPECT_LE(depth.Of(*thing), isWalkingMachine ? kStepDepth : kHeldDepth)
                    << fmt::format("held over ({}, {}, {})", point.x, point.y, point.z);
            }
            if (entry->GetCreatedObjectType() == CreatedObjectType::Plane && &stance == &kOverTheJump[0])
                game.Screenshot(fmt::format("held-over-the-jump-{}", entry->Name()));
        }
        game.Tap("DragButton");
        thing->Destroy();
        game.Step();
    }
}

}
}
