/*
 * Checks whom creatures go after once a fight is commanded, once one of them is hurt, and with the
 * aggressive bots switched off and on. SpawnAll turns a string of side letters into creatures in
 * the same order, and WhoIsAfterWhom writes their targets back as a string of the same length, so
 * a whole situation compares as text. Where the choice may fall on several creatures, the expected
 * text is a regular expression.
 */
#include "creatures/CreatureTest.h"
#include "platform/ui/widgets/Image.h"
#include "player/movement/PlayerMovement.h"
#include "player/tools/GravityGunRaycast.h"

namespace creatures {
namespace {

/// Creatures by their sides (b, r, or n for none), and whom each ends up after: an index, or - for nobody.
struct Case {
    std::string sides;
    std::string afterFightCommandToFirst;
    std::string afterAllFight;
};

class Targets : public CreatureTest {
protected:
    void SpawnAll(std::string_view sides) {
        for (const char side : sides) {
            const Team team = side == 'b' ? Team::Blue : side == 'r' ? Team::Red : Team::None;
            all.push_back(&Spawn({}, Vec3(0), team));
        }
    }

    /// P stands for the player.
    std::string WhoIsAfterWhom() {
        std::string targets(all.size(), '-');
        for (size_t chaser = 0; chaser < all.size(); ++chaser) {
            if (TargetOf(*all[chaser]) == &arena.Player()) targets[chaser] = 'P';
            for (size_t index = 0; index < all.size(); ++index) {
                // One character per target allows for ten creatures at most. A target that is
                // neither the player nor in the list leaves the dash standing.
                if (TargetOf(*all[chaser]) == &all[index]->Object()) targets[chaser] = static_cast<char>('0' + index);
            }
        }
        return targets;
    }

    std::vector<CreatedObject*> all;
};

class TargetsBySide : public Targets, public testing::WithParamInterface<Case> {};

TEST_P(TargetsBySide, FollowTheFightCommandAndTheAllFight) {
    SpawnAll(GetParam().sides);
    all.front()->CreatedEntityObjectActionBehaviour->OnFightAction();
    EXPECT_THAT(WhoIsAfterWhom(), testing::MatchesRegex(GetParam().afterFightCommandToFirst));
    player::GravityGunRaycast::OnAllFightAction.Raise();
    EXPECT_THAT(WhoIsAfterWhom(), testing::MatchesRegex(GetParam().afterAllFight));
}

// In brn the command sends blue 0 after red 1 and leaves the others idle; the all-fight then sends
// red 1 after 0, while the sideless 2 may take either. The sides also name the tests, so no two
// rows may share them.
INSTANTIATE_TEST_SUITE_P(Creatures, TargetsBySide,
                         testing::Values(Case{"brn", "1--", "10[01]"}, Case{"rbb", "[12]--", "[12]00"},
                                         Case{"bbn", "2--", "22[01]"}, Case{"nnr", "2--", "22[01]"},
                                         Case{"bb", "--", "--"}, Case{"nnn", "120", "120"}, Case{"n", "-", "-"}),
                         [](const auto& row) { return row.param.sides; });

TEST_F(Targets, AnAllFightRunsOnceForEachCreatureThatStillExists) {
    SpawnAll("brrr");
    Spawn({.kind = Kind::Vornel}).Object().Destroy();
    arena.Step();
    all[1]->Health->Death();
    int picks = 0;
    all[0]->Attack->OnAttackActionStarted.Subscribe(listener, [&] { ++picks; });

    player::GravityGunRaycast::OnAllFightAction.Raise();

    // Creature 0 starts an attack once for each of the four in brrr, the dead one included because
    // its object still exists. The destroyed Vornel adds none.
    EXPECT_EQ(picks, 4);
    EXPECT_THAT(WhoIsAfterWhom(), testing::MatchesRegex("[23]-00"));
}

TEST_F(Targets, TheAggressiveBotsSettingSparesThePlayerOnlyFromThoseWithASide) {
    SpawnAll("rbnn");
    SceneObject& walker = arena.Build("active: false");
    walker.AddComponent<player::PlayerMovement>();
    // Held by reference, so both checks read the tint as the latest Switch left it.
    const Color& button = arena.Bots().Require<Image>().Tint;

    arena.Bots().Switch();
    EXPECT_EQ(button.a, 0);
    all[0]->Health->TakeDamage(1, &walker, nullptr);
    all[1]->Health->TakeDamage(1, &all[0]->Object(), nullptr);
    EXPECT_EQ(WhoIsAfterWhom(), "-0--");
    all[1]->Health->TakeDamage(1, &arena.Player(), nullptr);
    // The dot leaves the blue one's target open. What counts is that both sideless creatures turn
    // on the player although the blue one was hit, while red 0 stays out of it.
    EXPECT_THAT(WhoIsAfterWhom(), testing::MatchesRegex("-.PP"));

    arena.Bots().Switch();
    EXPECT_EQ(Vec4(button.r, button.g, button.b, button.a), Vec4(0, 1, 0, 1));
    all[0]->Health->TakeDamage(1, &walker, nullptr);
    EXPECT_EQ(TargetOf(*all[0]), &walker);
}

}
}
