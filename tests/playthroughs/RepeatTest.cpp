#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "player/tools/GravityGunRaycast.h"
#include "support/Playtest.h"

namespace support {
namespace {

enum class Watched { No, Yes };

/// Every body's place and every hit point, to the last bit, after twenty seconds of a brawl that the player walks into.
std::vector<std::string> OutcomeOfABrawl(uint64_t seed, Watched watched) {
    Playtest game({.scene = "Meadow", .screenSize = {320, 180}, .seed = seed});
    constexpr std::array kEntries{"creatures/brawler", "creatures/grub", "creatures/big-ted", "creatures/earl-stilts",
                                  "props/barrel",      "creatures/tutu", "vehicles/runabout"};
    for (int index = 0; index < 14; ++index) {
        const Vec3 place(index % 5 * 4 - 8, 0.5F, index / 5 * 4 + 9);
        game.Spawn(fmt::format("catalogue/{}", kEntries[index % kEntries.size()]), place);
    }
    game.Wait(1);
    player::GravityGunRaycast::OnAllFightAction.Raise();
    {
        const HeldFinger stick = game.PushJoystick({0, 1});
        game.Wait(1);
    }
    for (int second = 2; second < 20; second += 3) {
        game.Wait(3);
        if (watched == Watched::Yes) game.Screenshot("repeated-brawl");
    }

    std::vector<std::string> outcome;
    for (const Collider* collider : game.FindAll<Collider>()) {
        if (!collider->IsEnabled() || collider->AttachedBody() == nullptr) continue;
        const Vec3 at = collider->Object().Position();
        outcome.push_back(fmt::format("{} at {} {} {}", collider->Object().Path(), at.x, at.y, at.z));
    }
    for (const auto* health : game.FindAll<creatures::CreatedObjectHealth>()) {
        outcome.push_back(fmt::format("{} has {}", health->Object().Path(), health->CurrentHealth()));
    }
    return outcome;
}

TEST(Playthrough, TheSameSeedGivesTheSameWorldDrawnOrNot) {
    const std::vector<std::string> outcome = OutcomeOfABrawl(7, Watched::No);
    EXPECT_THAT(OutcomeOfABrawl(7, Watched::No), testing::ContainerEq(outcome));
    EXPECT_THAT(OutcomeOfABrawl(7, Watched::Yes), testing::ContainerEq(outcome));
    EXPECT_NE(OutcomeOfABrawl(8, Watched::No), outcome);
}

}
}
