/*
 * Plays the same round over and over and checks that nothing piles up: neither objects, bodies,
 * agents, tweens, jobs and listeners, nor bytes on the heap. ExpectFlat compares the counts before
 * and after the measured rounds, and the tests differ only in the round that they hand to it. One
 * leaves the clearing up to the change of scene; the other kills and destroys the creatures
 * itself. Each round has to end in the same quiet state, or the counts would differ without a
 * leak.
 */
#include <malloc.h>

#include "creatures/health/CreatedObjectHealth.h"
#include "creatures/singers/TunlingsAudioController.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Tweens.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "player/health/PlayerHealth.h"
#include "player/money/PlayerMoney.h"
#include "player/possession/EntityController.h"
#include "player/tools/GravityGunRaycast.h"
#include "shell/catalogue/cells/ModelCell.h"
#include "shell/scopes/GameLifetimeScope.h"
#include "support/Arena.h"
#include "support/Catalogue.h"
#include "support/Playtest.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)
#endif

namespace support {
namespace {

using model::CreatedObjectType;

/// Lists keep the room that they once needed. A leak of one small block a spawn is more than this.
constexpr double kSlackBytes = 30'000;

double BytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer puts its own allocator in place of malloc, so mallinfo2 would not see these
    // blocks.
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped on their own and are missing from uordblks; hblkhd adds them.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
}

/// Of events that outlive every scene.
size_t Listeners() {
    // These belong to classes and not to a scene, so a listener that fails to leave shows up here
    // even when its scene is gone.
    return creatures::CreatedObjectHealth::OnEntityDied.ListenerCount() +
           creatures::TunlingsAudioController::AllTunlinSoundUpdate.ListenerCount() +
           player::EntityController::OnEntityGetControlled.ListenerCount() +
           player::GravityGunRaycast::OnAllFightAction.ListenerCount() +
           player::PlayerHealth::OnPlayerDeath.ListenerCount() + player::PlayerMoney::OnMoneyChanged.ListenerCount() +
           shell::ModelCell::OnCellSelected.ListenerCount();
}

std::map<std::string, size_t> Census(Playtest& game) {
    return {{"objects", game.GetWorld().ObjectCount()},      {"bodies", game.Get<Physics>().BodyCount()},
            {"agents", game.Get<Navigation>().AgentCount()}, {"tweens", game.Get<Tweens>().Count()},
            {"jobs", game.Get<Scheduler>().JobCount()},      {"listeners", Listeners()}};
}

/// The first rounds fill the caches; the rest must leave all as it was.
void ExpectFlat(Playtest& game, int warmUpRounds, int rounds, const std::function<void(int)>& playRound) {
    // The numbering runs on from the warm-up into the measured rounds, so a round that chooses by
    // its number carries on without a jump.
    for (int round = 0; round < warmUpRounds; ++round) playRound(round);
    const auto before = Census(game);
    // Read after the census has been stored, and read again before the next one is made, so the
    // memory of the censuses is not taken for growth.
    const double bytesBefore = BytesInUse();
    for (int round = 0; round < rounds; ++round) playRound(warmUpRounds + round);
    const double growth = BytesInUse() - bytesBefore;

    EXPECT_EQ(Census(game), before);
    EXPECT_LT(growth, kSlackBytes);
    fmt::print("{:.0f} bytes in use, then {:+.0f}\n", bytesBefore, growth);
}

class Leaks : public testing::Test {
protected:
    /// So many, of every kind in turn, and sets them fighting.
    std::vector<Ref<SceneObject>> Spawn(int count) {
        std::vector<const model::CreatedObject_SO*> entries = AllEntries(game.GetWorld().GetContent());
        std::erase_if(entries, [](const model::CreatedObject_SO* entry) {
            const CreatedObjectType type = entry->GetCreatedObjectType();
            return entry->Model() == nullptr || type == CreatedObjectType::Weapon ||
                   type == CreatedObjectType::Projectile || type == CreatedObjectType::Boss;
        });
        Container& services = game.Find<shell::GameLifetimeScope>().GetContainer();
        auto& factory = services.Resolve<model::IFactory<model::CreatedObject>>();

        std::vector<Ref<SceneObject>> spawned;
        for (int index = 0; index < count; ++index) {
            // The counter lives on between calls, so ten a trip work through all the kinds in time
            // instead of repeating the first ten. The remainder wraps it round at the end of the
            // list.
            const model::CreatedObject_SO& entry = *entries[_spawns++ % entries.size()];
            // Rows of ten, 5 apart, in whole numbers: index 23 gives x = 3 * 5 - 22 = -7 and z = 2
            // * 5 + 18 = 28.
            const Vec3 spot = Vec3(index % 10 * 5 - 22, 0, index / 10 * 5 + 18) + entry.SpawnOffset;
            spawned.emplace_back(SpawnAt(factory, entry, game.Player(), spot).Object());
        }
        game.Step(2);
        player::GravityGunRaycast::OnAllFightAction.Raise();
        return spawned;
    }

    Playtest game{{.prepare = [](const TempFolder&, Preferences& saved) { UnlockEverything(saved); }}};

private:
    size_t _spawns = 0;
};

TEST_F(Leaks, FiftyTripsToAMapLeaveNothingBehind) {
    static constexpr std::array kMaps{"Meadow", "Town", "Fortress"};
    game.Wait(2);
    // Nine trips visit each of the three maps three times before anything is counted. The lambda
    // runs from the menu back to the menu, so both counts are taken there.
    ExpectFlat(game, 9, 50, [&](int trip) {
        const std::string map = kMaps.at(trip % kMaps.size());
        game.Tap("MapCards/" + map);
        game.WaitForScene(map);
        game.Wait(0.2F);
        // Nobody destroys these: they are still there when the map is left, and have to go with
        // it.
        Spawn(10);
        game.Tap("HomeButton");
        game.WaitForScene("Menu");
        game.Wait(2);
    });
}

TEST_F(Leaks, TwoThousandSpawnsAndRemovalsLeaveNothingBehind) {
    game.Restart("Meadow");
    game.Wait(2);
    // 40 rounds of 50 make the two thousand. The warm-up ends with round 47 and the measuring with
    // round 87; both leave 7 when divided by 8, so both counts follow the long wait below. Other
    // numbers of rounds must keep to multiples of 8.
    ExpectFlat(game, 48, 40, [&](int round) {
        const std::vector<Ref<SceneObject>> spawned = Spawn(50);
        game.Step(round % 4 * 20);  // some go while they still grow
        for (size_t index = 0; index < spawned.size(); ++index) {
            // Some may have fallen in the fight and be gone already, which leaves their Ref empty.
            if (!spawned[index]) continue;
            auto* health = spawned[index]->GetComponent<creatures::CreatedObjectHealth>();
            // Every other one that has health dies first and is removed during its death; the rest
            // are removed alive, so both ways out are covered.
            if (health != nullptr && index % 2 == 0) health->Death();
            spawned[index]->Destroy(0.2F);
        }
        game.Wait(round % 8 == 7 ? 8 : 0.3F);  // each count is taken when the smoke has cleared
    });
}

}
}
