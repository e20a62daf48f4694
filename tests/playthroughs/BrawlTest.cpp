/*
 * Fills the Meadow with creatures from the shipped catalogue, once as two armies that fight until
 * one side is left and once as a line-up that dies all at once. Battlefield finds the catalogue
 * entries, spawns them around the middle of the green and takes pictures with a camera of its own.
 * Both tests end by checking that the dead leave nothing behind, so their waits have to outlast
 * the time a body stays. The armies must be enlisted and the death handlers subscribed before the
 * signal to fight.
 */
#include "creatures/CreatedEntityObjectMovement.h"
#include "creatures/badges/CreatedObjectLevel.h"
#include "creatures/combat/CreatedEntityObjectAttack.h"
#include "creatures/health/CreatedObjectHealth.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "player/tools/GravityGunRaycast.h"
#include "shell/scopes/GameLifetimeScope.h"
#include "support/Arena.h"
#include "support/Playtest.h"

namespace support {
namespace {

using creatures::CreatedObjectHealth;
using model::CreatedObject;
using model::CreatedObject_SO;
using Kind = model::CreatedObjectType;
using Team = model::CreatedObjectTeamType;

const Vec3 kMiddleOfGreen(0, 0, 12);
// Game time from a creature's death to the destruction of its object. Waits that precede a count
// of what is left must add up to more than this.
constexpr double kSecondsUntilGone = 6.3;

/// How far a creature keeps others from its middle, across the ground.
float BodyRadius(const CreatedObject& creature) {
    // At most one of the casts succeeds. With no collider, or one of another shape, the radius
    // stays 0 and the creature takes up no room. A box counts with half its shorter side, so 2 by
    // 3 gives 1. The scale matters because creatures grow with their level.
    const Collider* body = creature.Collider.Get();
    float radius = 0;
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(body)) radius = capsule->Radius();
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(body)) radius = sphere->Radius();
    if (const auto* box = dynamic_cast<const BoxCollider*>(body)) radius = std::min(box->Size().x, box->Size().z) / 2;
    return radius * creature.Object().Scale().x;
}

/// The Meadow, and the means to fill it.
class Battlefield : public Playtest {
public:
    Battlefield() : Playtest({.scene = "Meadow"}) { Wait(5); }

    model::CreatedObjectsCollection& Registry() { return Services().Resolve<model::CreatedObjectsCollection>(); }

    /// Every shipped entry of a kind.
    std::vector<const CreatedObject_SO*> EntriesOf(Kind kind) {
        std::vector<const CreatedObject_SO*> entries;
        Content& content = GetWorld().GetContent();
        for (const std::string& path : content.Paths(".yaml")) {
            if (!path.starts_with("catalogue/")) continue;
            // The type is read from the raw document first, so that only files which really
            // describe a creature are loaded as one.
            const Node* type = content.Document(Node::MakeScalar({}, path, true)).Find("type");
            if (type == nullptr || type->Text() != "CreatedObject_SO") continue;
            const auto& entry = content.Load<CreatedObject_SO>(path);
            // The list holds plain pointers to the loaded entries and owns none of them.
            if (entry.GetCreatedObjectType() == kind) entries.push_back(&entry);
        }
        return entries;
    }

    // Hides the Spawn functions of Playtest, which take a path. The position is an offset from the
    // middle of the green, so (0, 0, 7) puts the creature at z = 19.
    CreatedObject& Spawn(const CreatedObject_SO& entry, const Vec3& fromMiddle) {
        return SpawnAt(Services().Resolve<model::IFactory<CreatedObject>>(), entry, Player(),
                       kMiddleOfGreen + fromMiddle, 180);
    }

    /// A picture from the side lines, without the player's gun and controls in the way.
    void Photograph(std::string_view name, const Vec3& point, const Vec3& eyeFromPoint) {
        SceneObject& camera = Build("components: [Camera: {fieldOfView: 40}]");
        camera.SetPosition(point + eyeFromPoint);
        camera.LookAt(point);
        Player().SetActive(false);
        Screenshot(name);
        Player().SetActive(true);
        camera.SetActive(false);
        // The line-up test compares the number of objects before and after, and a camera left
        // behind would be counted.
        camera.Destroy();
    }

private:
    Container& Services() { return Find<shell::GameLifetimeScope>().GetContainer(); }
};

TEST(Playthrough, Brawl) {
    Battlefield game;
    const Referable watcher;
    model::CreatedObjectsCollection& registry = game.Registry();
    game.PlacePlayer(kMiddleOfGreen - kForward * 11.0F);
    const Vec3 ringside(0, 8, -13);

    // A Vornel and two singers on each side, and the rest from the whole shelf of solid creatures.
    std::vector<Ref<CreatedObject>> armies;
    for (int member = 0; member < 20; ++member) {
        // Members 0 and 1 are Vornels, 2 to 5 are of kind Entity2D and the other 14 are of kind
        // Entity. Even numbers fight for Blue and odd ones for Red, so each pair of neighbours is
        // split between the sides.
        const auto entries = game.EntriesOf(member < 2 ? Kind::Vornel : member < 6 ? Kind::Entity2D : Kind::Entity);
        const bool isBlue = member % 2 == 0;
        const int place = member / 2;
        // Each side has two columns of five, at 6 and 3 from the middle, with rows 3.5 apart from
        // z = 7 down to -7. Member 13 is Red at place 6, so it stands at x = 3, z = 3.5.
        const Vec3 position((isBlue ? -1 : 1) * (place < 5 ? 6 : 3), 0, 7 - place % 5 * 3.5F);
        // The remainder starts the shelf again when it has fewer entries than there are members,
        // so a kind needs at least one entry.
        armies.emplace_back(game.Spawn(*entries.at(member % entries.size()), position));
        Enlist(*armies.back(), isBlue ? Team::Blue : Team::Red, registry);
    }
    game.Wait(1);
    game.Screenshot("brawl-armies");

    std::vector<double> secondsUntilGone;
    int deaths = 0;
    // This event belongs to the class and not to one creature, so a single subscription hears of
    // every death. It is made before the fight starts, or early deaths would be missed.
    CreatedObjectHealth::OnEntityDied.Subscribe(watcher, [&](CreatedObject* dead) {
        ++deaths;
        // The time of death is copied into the handler, so each body is measured from its own
        // death however many fall in between.
        dead->OnObjectDestroy.Subscribe(watcher, [&, death = game.GetWorld().Time().Now()](CreatedObject&) {
            secondsUntilGone.push_back(game.GetWorld().Time().Now() - death);
        });
    });
    player::GravityGunRaycast::OnAllFightAction.Raise();
    game.Wait(3);
    game.Photograph("brawl-height", kMiddleOfGreen + kUp, ringside);
    // The living stand on the ground, and no two of them in one place.
    const auto checkFighters = [&] {
        const auto& fighters = registry.TeamEntityObjects();
        for (size_t index = 0; index < fighters.size(); ++index) {
            const Vec3 position = fighters[index]->Object().Position();
            if (std::abs(position.y) > 0.15F) game.Fail("a fighter has left the ground");
            // Starts after the first fighter, so each pair is compared once and none with itself.
            for (size_t other = index + 1; other < fighters.size(); ++other) {
                // A crowd may squeeze, but never so far that one stands half inside another.
                const float gap = glm::length(Flattened(fighters[other]->Object().Position() - position));
                // The limit is half the sum of both radii: with 0.4 and 0.6, the two may come as
                // close as 0.5.
                if (gap < 0.5F * (BodyRadius(*fighters[index]) + BodyRadius(*fighters[other]))) {
                    game.Fail(fmt::format("{} and {} stand inside each other",
                                          fighters[index]->CurrentObjectData->ModelName(),
                                          fighters[other]->CurrentObjectData->ModelName()));
                }
            }
        }
    };
    game.WaitUntil(
        "eight have fallen",
        [&] {
            // Checked at each look at the condition, so a fighter that is out of place for a
            // moment in mid-fight is caught too.
            checkFighters();
            // Several may fall between two looks, so the count can pass eight without ever being
            // equal to it.
            return deaths >= 8;
        },
        30);
    game.Wait(0.4F);
    game.Photograph("brawl-fallen", kMiddleOfGreen + kUp, ringside);

    const auto isDecided = [&] {
        checkFighters();
        return registry.BlueEntityObjects().empty() || registry.RedEntityObjects().empty();
    };
    game.WaitUntil("one side is left", isDecided, 180);
    // The last to fall needs its full time to disappear, and the checks below count on every body
    // being gone.
    game.Wait(kSecondsUntilGone + 0.1);
    const auto& survivors = registry.TeamEntityObjects();
    // Must stop the test here, as the next line takes the first survivor.
    ASSERT_FALSE(survivors.empty());
    game.AimAt(survivors.front()->Object());
    game.Screenshot("brawl-winners");

    EXPECT_TRUE(std::ranges::any_of(survivors, [](const Ref<CreatedObject>& survivor) {
        return survivor->CreatedObjectLevel->CurrentLevel() > 0;
    }));
    for (const Ref<CreatedObject>& survivor : survivors) {
        // Size and level must agree both ways: a creature above the lowest level is larger, and
        // one still at it is not.
        EXPECT_EQ(survivor->Object().Scale().y > 1.01F, !survivor->CreatedObjectLevel->IsMinLevel());
    }
    // Each death is reported once: with 7 survivors out of 20 there must be 13.
    EXPECT_EQ(deaths, armies.size() - survivors.size());
    EXPECT_THAT(secondsUntilGone, testing::SizeIs(deaths));
    EXPECT_THAT(secondsUntilGone, testing::Each(testing::DoubleNear(kSecondsUntilGone, 0.05)));
    EXPECT_THAT(registry.CreatedEntityObject(), testing::IsEmpty());
    // Inactive objects are searched as well, so a body that was merely switched off would still be
    // found.
    EXPECT_EQ(game.FindAll<CreatedObjectHealth>(Search::IncludeInactive).size(), survivors.size());
    // The dead must also give up their places in navigation, or the living would go on steering
    // around them.
    EXPECT_EQ(game.Get<Navigation>().AgentCount(), survivors.size());
}

TEST(Playthrough, EveryCreatureLinesUpAndFallsAtOnce) {
    Battlefield game;
    // Taken before the first spawn, as the measure for the last line of the test.
    const size_t objectsBefore = game.GetWorld().ObjectCount();

    std::vector<const CreatedObject_SO*> entries;
    for (const Kind kind : {Kind::Entity, Kind::Entity2D, Kind::Vornel}) {
        std::ranges::copy(game.EntriesOf(kind), std::back_inserter(entries));
    }
    std::vector<Ref<CreatedObject>> lineUp;
    constexpr int kFiles = 9;
    for (int index = 0; index < std::ssize(entries); ++index) {
        const int rank = index / kFiles;
        const int file = index % kFiles - kFiles / 2;
        // Nine to a rank, with files from -4 to 4. Odd ranks are shifted by half a place so that
        // they show through the gaps, and ranks spread out towards the back. Index 13 is in rank
        // 1, file 0, so across is 0.5, x is 0.5 * 2.3 = 1.15 and z is 0.
        const float across = static_cast<float>(file) + 0.5F * static_cast<float>(rank % 2);
        lineUp.emplace_back(game.Spawn(*entries[index], Vec3(across * (2 + 0.3F * rank), 0, rank * 5 - 5)));
    }
    // The bosses tower at the back. Each goes for the player at once, so they are tuned to stand still.
    const auto bosses = game.EntriesOf(Kind::Boss);
    for (int index = 0; index < std::ssize(bosses); ++index) {
        // Centres the row whatever its length: three bosses get -1, 0 and 1, and so stand at x =
        // -7, 0 and 7.
        const float across = static_cast<float>(index) - static_cast<float>(bosses.size() - 1) / 2;
        lineUp.emplace_back(game.Spawn(*bosses[index], Vec3(across * 7, 0, 17)));
        lineUp.back()->Movement->UpdateValues(0);
    }
    game.Wait(1.5F);
    game.Photograph("creatures-line-up", kMiddleOfGreen + kUp * 2.5F, {0, 8, -19});

    for (const Ref<CreatedObject>& creature : lineUp) creature->Health->Death();
    game.Wait(0.45F);
    game.Photograph("creatures-ragdolls", kMiddleOfGreen + kUp * 2.0F, {-13, 2, -13});
    // Now 4.45 seconds after the deaths, so the bodies are still there for the picture. The wait
    // of 2 that follows makes it 6.45, just past the 6.3 they need to disappear.
    game.Wait(4);
    game.Photograph("creatures-fallen", kMiddleOfGreen + kForward * 3.0F, {0, 11, -15});
    game.Wait(2);
    EXPECT_EQ(game.GetWorld().ObjectCount(), objectsBefore);
}

}
}
