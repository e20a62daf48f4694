#include "creatures/CreatedEntityObjectMovement.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "model/PlayableCreature.h"
#include "platform/assets/Read.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/FollowCamera.h"
#include "platform/ui/widgets/Slider.h"
#include "player/controls/FixedTouchField.h"
#include "player/health/PlayerHealth.h"
#include "player/movement/PlayerMovement.h"
#include "player/possession/EntityController.h"
#include "support/Catalogue.h"
#include "support/Dummies.h"
#include "support/Playtest.h"

namespace support {
namespace {

using model::CreatedObject;

class PossessionTest : public testing::Test {
protected:
    /// Spawns it straight ahead of the player, and aims at it.
    CreatedObject& Face(std::string_view entry) {
        game.PlacePlayer({0, 0.1F, 0});
        CreatedObject& creature = game.Spawn(entry, {0, 0, 5});
        game.Wait(1);
        game.AimAt(creature.Object().Position() + kUp);
        return creature;
    }

    CreatedObject& Take(std::string_view entry = Dummy().Entry()) {
        CreatedObject& creature = Face(entry);
        game.Tap("TakeControlButton");
        return creature;
    }

    bool IsOnFoot() {
        game.Step(2);
        const bool isBack = game.Player().IsActive();
        EXPECT_NE(game.IsShown("ControlJoystick"), isBack);
        EXPECT_NE(game.Find("ControlRig").IsActive(), isBack);
        return isBack;
    }

    Playtest game{{.scene = "Meadow"}};
};

TEST_F(PossessionTest, EveryKindWalksEvenlyAtItsOwnSpeedAndCanKill) {
    for (const std::string name : {"grub", "big-helga", "earl-stilts", "singers/lala"}) {
        SCOPED_TRACE(name);
        SceneObject& body = Take("catalogue/creatures/" + name).Object();
        const float speed = body.Require<CreatedObject>().Movement->GetValue();
        HeldFinger stick = game.PushJoystick({0, 1});
        game.Wait(0.3F);
        for (int frame = 0; frame < 30; ++frame) {
            const Vec3 before = body.Position();
            game.Step();
            ASSERT_THAT((body.Position() - before) / TestWorld::kFrame, IsNear(kForward * speed, speed * 0.15F));
        }
        stick.Lift();

        const auto victim = game.Spawn(Dummy{.health = 1}.Entry(), body.Position() + kForward * 2.0F).Health;
        game.Wait(1);
        game.Tap("StrikeButton");
        game.WaitUntil(
            "the blow lands", [&] { return victim->IsDeadFlag(); }, 2);
        body.Destroy();
        EXPECT_TRUE(IsOnFoot());
    }
}

/// A round-bottomed creature, and one that stands on a flat board.
const std::string kShapes[] = {"catalogue/creatures/brawler", "catalogue/creatures/singers/lala"};

TEST_F(PossessionTest, TheCreatureClimbsARampAndDropsOffItsEnd) {
    game.Spawn("catalogue/props/wooden-ramp", {0, 0, 8});
    for (const std::string& shape : kShapes) {
        SCOPED_TRACE(shape);
        SceneObject& body = Take(shape).Object();
        {
            const HeldFinger stick = game.PushJoystick({0, 1});
            game.WaitUntil(
                "it is at the top", [&] { return body.Position().y > 1.8F; }, 5);
            game.WaitUntil(
                "it is down again", [&] { return body.Position().y < 0.1F; }, 1);
        }
        game.Tap("LetGoButton");
        body.Destroy();
    }
}

/// Put on top of something, it stands there, and the stick walks it off, whatever the shape of its bottom.
TEST_F(PossessionTest, TheCreatureWalksOffWhateverItStandsOn) {
    const struct {
        const char* what;
        std::vector<std::string> stage;  // entries, in a row from front to back
    } cases[] = {
        {"the heads of a crowd shoulder to shoulder", std::vector<std::string>(7, "catalogue/creatures/brawler")},
        {"a crate", {"catalogue/props/crate"}},
        {"a table", {"catalogue/props/table"}},
    };
    for (const std::string& shape : kShapes) {
        SCOPED_TRACE(shape);
        CreatedObject& taken = Take(shape);
        const float speed = taken.Movement->GetValue();
        Vec3 place{0, 0, 12};
        for (const auto& [what, stage] : cases) {
            SCOPED_TRACE(what);
            place.x += 20;
            std::vector<Ref<SceneObject>> props;
            for (size_t one = 0; one < stage.size(); ++one) {
                const Vec3 at =
                    place + kForward * (0.8F * (static_cast<float>(one) - static_cast<float>(stage.size() / 2)));
                props.push_back(game.Spawn(stage[one], at).Object());
            }
            game.Wait(1);
            taken.Object().SetPosition(place + kUp * 3.0F);
            game.Wait(1);
            ASSERT_GT(taken.Object().Position().y, 0.5F) << "on top";

            const Vec3 start = taken.Object().Position();
            {
                const HeldFinger stick = game.PushJoystick({1, 0});
                game.Wait(1);
            }
            EXPECT_GT(glm::distance(Flattened(start), Flattened(taken.Object().Position())), 0.7F * speed);
            EXPECT_LT(taken.Object().Position().y, 0.1F) << "down off it";
            for (const Ref<SceneObject>& prop : props) {
                if (prop) prop->Destroy();
            }
        }
        game.Tap("LetGoButton");
        taken.Object().Destroy();
    }
}

/// The lookout's deck in the meadow: its top, its middle, and its open sides to the west and the east.
constexpr float kDeckTop = 3.64F;
constexpr Vec3 kDeck{38, kDeckTop, 30};
constexpr float kLookoutWestFace = 34;
constexpr float kLookoutEastFace = 42;

/// The push of the stick that walks the controlled creature along a way in the world, as the control camera sees it.
Vec2 StickToward(Playtest& game, Vec3 way) {
    const SceneObject& camera = game.Find("ControlCamera");
    const Vec3 forward = Normalized(Flattened(camera.Forward()));
    const Vec3 right = Normalized(Flattened(camera.Right()));
    return glm::normalize(Vec2(glm::dot(way, right), glm::dot(way, forward)));
}

/// Spawns a creature of that kind ahead of the player and takes control of it with the control button.
CreatedObject& TakeControlOf(Playtest& game, const model::CreatedObject_SO& entry) {
    game.PlacePlayer({0, 0.1F, 0});
    game.Spawn(entry.Path(), {0, 0, 5});
    game.Wait(1);
    SceneObject& body = game.SpawnedFrom(entry);
    game.AimAt(body);
    game.Tap("TakeControlButton");
    auto& creature = body.Require<CreatedObject>();
    EXPECT_EQ(game.Find<player::EntityController>().ControlledEntity(), &creature);
    return creature;
}

void LetGo(Playtest& game, CreatedObject& creature) {
    game.Tap("LetGoButton");
    creature.Object().Destroy();
    game.Step(2);
}

/// Whatever its shape, a creature under control walks off a ledge and falls, and none is held up at the edge by the
/// very push that brings it down, nor by a wall beside it that runs on past the edge.
TEST(Possession, EveryKindWalksOffTheLookoutsOpenSidesAndFalls) {
    Playtest game({.scene = "Meadow"});
    // Rows from the middle and from nearer each railed end, since a box reaching the edge aslant stops differently.
    const Vec3 starts[] = {kDeck, kDeck + Vec3(0, 0, -2), kDeck + Vec3(0, 0, 2)};
    for (const model::CreatedObject_SO* entry : AllEntries(game.GetWorld().GetContent())) {
        if (!model::IsPlayableCreature(entry->GetCreatedObjectType())) continue;
        SCOPED_TRACE(entry->Path());
        CreatedObject& creature = TakeControlOf(game, *entry);
        SceneObject& body = creature.Object();

        for (const Vec3& start : starts) {
            for (const float side : {-1.0F, 1.0F}) {
                for (const bool alongAWall : {false, true}) {
                    SCOPED_TRACE(fmt::format("from {} {}, going {}{}", start.x, start.z, side < 0 ? "west" : "east",
                                             alongAWall ? " along a wall" : ""));
                    body.SetPosition(start + kUp * 0.1F);
                    game.Wait(1);
                    ASSERT_GT(body.Position().y, kDeckTop - 0.1F) << "standing on the deck";
                    Vec3 way = kRight * side;
                    Ref<SceneObject> wall;
                    if (alongAWall) {
                        // North of the creature, a little way off, and on past both open sides; the stick presses the
                        // creature aslant against it, so that it slides along it to the edge and beyond.
                        const float face = creature.Collider->FurthestPoint(kForward)->z + 0.1F;
                        wall = game.Build(
                            fmt::format("{{position: [{}, 3, {}], components: [BoxCollider: {{size: [30, 6, 0.5]}}]}}",
                                        kDeck.x, face + 0.25F));
                        way = Normalized(way + kForward * 0.3F);
                    }
                    // Once all of it is past the edge, nothing is under it: it drops a unit in a fifth of a second.
                    const float edge = side < 0 ? kLookoutWestFace : kLookoutEastFace;
                    std::optional<float> offTheDeck;
                    float time = 0;
                    {
                        const HeldFinger stick = game.PushJoystick(StickToward(game, way));
                        for (; time < 7 && body.Position().y > kDeckTop - 1; time += 0.05F) {
                            game.Wait(0.05F);
                            const float trailing = creature.Collider->FurthestPoint(-kRight * side)->x;
                            if (!offTheDeck && (trailing - edge) * side > 0) offTheDeck = time;
                        }
                    }
                    EXPECT_LT(body.Position().y, kDeckTop - 1)
                        << "walked off the edge and fell, still at x " << body.Position().x;
                    ASSERT_TRUE(offTheDeck) << "walked off the edge";
                    EXPECT_LT(time - *offTheDeck, 0.4F)
                        << "fell as soon as all of it was past the edge, at " << *offTheDeck;
                    if (wall) wall->Destroy();
                }
            }
        }
        LetGo(game, creature);
    }
}

/// Pushed by the stick against a wall or another creature while in the air, a creature of any shape comes down: what
/// it touches with its side holds none of it up.
TEST(Possession, EveryKindPushedAgainstSomethingInTheAirFalls) {
    Playtest game({.scene = "Meadow"});
    for (const model::CreatedObject_SO* entry : AllEntries(game.GetWorld().GetContent())) {
        if (!model::IsPlayableCreature(entry->GetCreatedObjectType())) continue;
        SCOPED_TRACE(entry->Path());
        CreatedObject& creature = TakeControlOf(game, *entry);
        CreatedObject& brawler = game.Spawn("catalogue/creatures/brawler", {10, 0, 10});
        game.Wait(1);
        const struct {
            const char* what;
            float face;    // its west face, which the creature is pushed east against
            float height;  // where the creature's feet are put, just beside it
            float z;
        } cases[] = {
            {"the lookout's west face", kLookoutWestFace, 2.9F, kDeck.z},
            {"the lookout's west face, lower", kLookoutWestFace, 1.7F, kDeck.z},
            {"a standing brawler", brawler.Collider->FurthestPoint(-kRight)->x, 0.9F, brawler.Object().Position().z},
            {"a standing brawler, lower", brawler.Collider->FurthestPoint(-kRight)->x, 0.6F,
             brawler.Object().Position().z},
        };
        for (const auto& [what, face, height, z] : cases) {
            SCOPED_TRACE(what);
            const float reach = creature.Collider->FurthestPoint(kRight)->x - creature.Object().Position().x;
            creature.Object().SetPosition({face - reach, height, z});
            const HeldFinger stick = game.PushJoystick(StickToward(game, kRight));
            game.Wait(1);
            EXPECT_GT(creature.Collider->FurthestPoint(kRight)->x, face - 0.1F) << "pushed against it";
            EXPECT_LT(creature.Collider->FurthestPoint(-kUp)->y, 0.2F) << "down on the turf";
        }
        brawler.Object().Destroy();
        LetGo(game, creature);
    }
}

TEST_F(PossessionTest, OnlyTheDeathOfTheControlledCreatureBringsThePlayerBack) {
    CreatedObject& first = Take();
    game.Tap("LetGoButton");
    first.Object().SetPosition({10, 0, 0});
    CreatedObject& second = Take();

    first.Health->Death();
    second.Health->TakeDamage(25, nullptr, nullptr);
    EXPECT_FALSE(IsOnFoot());
    EXPECT_FLOAT_EQ(game.Find("CreatureHealthBar").Require<Slider>().Value(), 0.75F);

    const Vec3 exit = second.OutFromControlPosition->Position();
    second.Health->Death();
    EXPECT_TRUE(IsOnFoot());
    EXPECT_THAT(game.Player().Position(), IsNear(exit, 0.35F));
}

TEST_F(PossessionTest, ThePlayerComesBackOnTheCreaturesSideOfAWall) {
    struct Case {
        const char* what;
        float pushedTo;  // where the creature ends, pressed into the wall that spans 2.5 to 3.5
    };
    for (const Case& row : {Case{"behind the wall", 5}, Case{"its waist inside the wall", 3.2F}}) {
        SCOPED_TRACE(row.what);
        SceneObject& body = Take().Object();
        SceneObject& wall = game.Build("{position: [0, 1, 3], components: [BoxCollider: {size: [9, 2, 1]}]}");
        game.Step();
        body.SetPosition({0, 0, row.pushedTo});
        game.Step();
        game.Tap("LetGoButton");
        EXPECT_TRUE(IsOnFoot());
        EXPECT_GT(game.Player().Position().z, 3.9F);
        body.Destroy();
        wall.Destroy();
    }
}

/// How far the player's body reaches into the level: rays out from the axis of its capsule, at heights along it, find
/// the nearest face. Infinite when the axis itself is inside.
float PlayersDepthInLevel(Playtest& game) {
    const LayerMask level = ReadAs<LayerMask>(Node::Parse("[Default, Prop]", "test"), {game.GetWorld().GetContent()});
    auto& physics = game.Get<Physics>();
    auto& capsule = game.Player().Require<CapsuleCollider>();
    const float radius = capsule.Radius();
    const float bottom = capsule.FurthestPoint(-kUp)->y;
    const float top = capsule.FurthestPoint(kUp)->y;
    float deepest = 0;
    // From a little above its lowest point, which rests a little way into what it stands on.
    for (float height = bottom + 0.1F; height < top; height += 0.1F) {
        const float fromEnd = std::min(height - bottom, top - height);
        const float across =
            fromEnd < radius ? std::sqrt(radius * radius - (radius - fromEnd) * (radius - fromEnd)) : radius;
        const Vec3 axis{game.Player().Position().x, height, game.Player().Position().z};
        if (!physics.OverlapSphere(axis, 0.01F, level).empty()) return kInfinity;
        for (int ray = 0; ray < 36; ++ray) {
            const Vec3 out = AngleAxis(10.0F * static_cast<float>(ray), kUp) * kForward;
            if (const auto face = physics.Raycast({axis, out}, across, level))
                deepest = std::max(deepest, across - face->distance);
        }
    }
    return deepest;
}

/// The fountain in the middle of the town's square: a round basin, and a pillar that rises from its middle.
constexpr Vec3 kFountain{0, 0, 64};
constexpr float kBasinTop = 0.9F;
/// A body pressed against a solid rests a little way inside it, as far as a contact lets it.
constexpr float kRestingDepth = 0.06F;

/// A creature killed with its back to a solid gives the player back at its exit point, which lies a little way clear of
/// that solid: nearer to it, though, than the player's body is wide. The player comes back with all of its body clear.
TEST(Possession, EveryKindKilledWithItsBackToTheFountainGivesThePlayerBackClearOfIt) {
    Playtest game({.scene = "Town"});
    const LayerMask level = ReadAs<LayerMask>(Node::Parse("[Default, Prop]", "test"), {game.GetWorld().GetContent()});
    const struct {
        const char* what;
        float feet;    // where the creature stands
        float height;  // where the solid at its back is looked for
    } cases[] = {
        {"on the paving, its back to the basin", 0, kBasinTop / 2},
        {"on the basin, its back to the pillar", kBasinTop, 2.5F},
    };
    for (const model::CreatedObject_SO* entry : AllEntries(game.GetWorld().GetContent())) {
        if (!model::IsPlayableCreature(entry->GetCreatedObjectType())) continue;
        SCOPED_TRACE(entry->Path());
        for (const auto& [what, feet, height] : cases) {
            SCOPED_TRACE(what);
            CreatedObject& creature = TakeControlOf(game, *entry);
            SceneObject& body = creature.Object();
            // Put on the side of the fountain that its back is turned to, 0.2 further out than would put its exit
            // point on the solid's face.
            const Vec3 behind = Flattened(creature.OutFromControlPosition->Position() - body.Position());
            const Vec3 away = -Normalized(behind);
            const auto face = game.Get<Physics>().Raycast({kFountain + away * 20.0F + kUp * height, -away}, 20, level);
            ASSERT_TRUE(face);
            const float solid = glm::distance(Flattened(face->point), Flattened(kFountain));
            body.SetPosition(kFountain + away * (solid + 0.2F + glm::length(behind)) + kUp * (feet + 0.05F));
            game.Wait(0.5F);
            const Vec3 exit = creature.OutFromControlPosition->Position();
            ASSERT_NEAR(glm::distance(Flattened(exit), Flattened(kFountain)), solid + 0.2F, 0.1F) << "its exit point";

            creature.Health->TakeDamage(creature.Health->CurrentHealth(), nullptr, nullptr);
            game.Step(2);
            ASSERT_TRUE(game.Player().IsActive());
            EXPECT_LT(PlayersDepthInLevel(game), 0.01F)
                << "the player's body in the fountain, back "
                << glm::distance(Flattened(game.Player().Position()), Flattened(kFountain)) << " from its middle";
            // Then the creature's fall may press it against the fountain, but only as far as a contact rests.
            float deepest = 0;
            for (int frame = 0; frame < 30; ++frame) {
                game.Step();
                deepest = std::max(deepest, PlayersDepthInLevel(game));
            }
            EXPECT_LT(deepest, kRestingDepth) << "pushed into the fountain";
            body.Destroy();
            game.Step(2);
        }
    }
}

TEST_F(PossessionTest, TheDeadAndASecondCreatureAreRefused) {
    auto& controller = game.Find<player::EntityController>();
    Face(Dummy().Entry()).Health->Death();
    controller.GetControl();
    EXPECT_TRUE(IsOnFoot());

    CreatedObject& taken = Take();
    game.Spawn(Dummy().Entry(), {0, 0, 3.5F});  // in the crosshair of the player, who is towed behind
    game.Wait(1);
    controller.GetControl();
    EXPECT_EQ(controller.ControlledEntity(), &taken);
}

TEST_F(PossessionTest, APlayerKilledMeanwhileCanStillRespawn) {
    Take();
    game.Player().Require<player::PlayerHealth>().TakeDamage(10000, nullptr, nullptr);
    game.Wait(1);
    game.Tap("LetGoButton");
    game.WaitUntil("the restart button is offered", [&] { return game.CanTap("RestartButton"); });
    game.Tap("RestartButton");
    game.Wait(1);
    game.WalkTo({-5, 0, 0});
}

TEST_F(PossessionTest, ThePlayerAndTheCreatureEachKeepTheirOwnHeading) {
    const auto& onFoot = game.Find<player::PlayerMovement>().FixedTouchField;
    const auto& inControl = game.Find("ControlLookField").Require<player::FixedTouchField>();
    const auto yaw = [](const SceneObject& body) { return ToEuler(body.Rotation()).y; };

    const SceneObject& first = Take().Object();
    game.Drag("ControlLookField", {240, 0});
    game.Step();
    const float creatureHeading = inControl.MoveX();
    EXPECT_NEAR(DeltaAngle(yaw(first), creatureHeading), 0, 0.5F);
    const float playerHeading = onFoot->MoveX();
    ASSERT_GT(std::abs(DeltaAngle(playerHeading, creatureHeading)), 20);
    game.Tap("LetGoButton");
    EXPECT_TRUE(IsOnFoot());
    EXPECT_EQ(onFoot->MoveX(), playerHeading);

    game.PlacePlayer({0, 0.1F, 0});
    const SceneObject& second = game.Spawn(Dummy().Entry(), {-4, 0, 4}).Object();
    game.Wait(1);
    game.AimAt(second.Position() + kUp);
    ASSERT_GT(std::abs(DeltaAngle(onFoot->MoveX(), creatureHeading)), 20);
    game.Tap("TakeControlButton");
    game.Step();
    EXPECT_EQ(inControl.MoveX(), creatureHeading);
    EXPECT_NEAR(DeltaAngle(yaw(second), creatureHeading), 0, 0.5F);
}

TEST_F(PossessionTest, LookingDownLiftsTheCameraWithinItsRange) {
    Take();
    const Vec3& offset = game.Find("ControlRig").Require<FollowCamera>().shoulderOffset;
    game.Drag("ControlLookField", {0, -125});
    EXPECT_NEAR(offset.y, 2.5F, 0.01F);
    game.Drag("ControlLookField", {0, 340});
    EXPECT_NEAR(offset.y, -2.6F, 0.01F);
}

}
}
