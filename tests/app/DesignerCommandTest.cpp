/*
 * Sends designer commands, each an object's name, a colon and a title, to the active scene of a
 * running game and checks what they change. Every test starts a game of its own, so nothing that a
 * command destroys or stores is carried over through the scene. References are taken before the
 * commands run, since some commands remove what would be looked up.
 */
#include "app/DesignerCommand.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/Playtest.h"

namespace support {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

void Command(Playtest& game, std::string_view command) {
    app::RunDesignerCommand(game.GetWorld().Scenes().Active(), command);
}

TEST(DesignerCommand, AnUnknownOneListsThoseOnOffer) {
    Playtest game({.scene = "Workshop"});
    EXPECT_THAT([&] { Command(game, "Hurdles:Jump"); },
                ThrowsMessage<std::invalid_argument>(AllOf(HasSubstr("Exhibits/Hurdles:Destroy Colliders"),
                                                           HasSubstr("Exhibits/Mannequin:Cache Bones"),
                                                           HasSubstr("Dummy:Try Fix Ragdoll Jitter And Artifacts"))));
}

TEST(DesignerCommand, SwitchesAndDestroysTheCollidersOfActiveObjects) {
    Playtest game({.scene = "Workshop"});
    const SceneObject& hurdles = game.Find("Hurdles");
    const Ref<Collider> shown = hurdles.Children().front()->Require<Collider>();
    const Ref<Collider> hidden = hurdles.Children().back()->Require<Collider>();
    // With its object inactive, this collider shows that the commands pass it over: it stays
    // enabled after the first and outlives the last.
    hidden->Object().SetActive(false);

    Command(game, "Hurdles:Disable Colliders");
    EXPECT_FALSE(shown->IsEnabled());
    EXPECT_TRUE(hidden->IsEnabled());
    Command(game, "Hurdles:Enable Colliders");
    EXPECT_TRUE(shown->IsEnabled());
    Command(game, "Hurdles:Destroy Colliders");
    // A reference tests false once what it points to is destroyed.
    EXPECT_FALSE(shown);
    EXPECT_TRUE(hidden);
}

TEST(DesignerCommand, DressesTheMannequin) {
    Playtest game({.scene = "Workshop"});
    const auto& wood = game.Find("Mannequin/Wood").Require<SkinnedMeshRenderer>();
    const auto& outfit = game.Find("Mannequin/Outfit").Require<SkinnedMeshRenderer>();
    // The bone lists must differ to begin with, or their being equal below would prove nothing.
    ASSERT_NE(outfit.bones, wood.bones);
    Command(game, "Mannequin:Cache Bones");
    Command(game, "Mannequin:Attach Skinned Mesh Renderer");
    EXPECT_EQ(outfit.bones, wood.bones);
    EXPECT_EQ(outfit.rootBone, wood.rootBone);
}

TEST(DesignerCommand, FellsTheDummy) {
    Playtest game({.scene = "Workshop"});
    const SceneObject& head = game.Find("Dummy/Head");
    const float standing = head.Position().y;
    for (const char* title : {"Refresh Components", "Apply", "Try Fix Ragdoll Jitter And Artifacts", "EnableRagdoll"}) {
        Command(game, fmt::format("Dummy:{}", title));
    }
    // It lies on what it draws, its big head among it, which holds the middle of the head a little over half its
    // standing height.
    game.WaitUntil("the dummy lies on the bench", [&] { return head.Position().y < standing * 0.6F; });
}

TEST(DesignerCommand, SpawnsAndKillsABossAndForgetsTheOrder) {
    Playtest game({.scene = "Fortress"});
    Command(game, "Bosses:SpawnBoss");
    Command(game, "Bosses:KillBoss");
    // One boss spawned and killed leaves a stored index, so the next command has a key to remove.
    EXPECT_EQ(game.Get<Preferences>().GetInt("BossIndex"), 1);
    Command(game, "Bosses:ClearBossPref");
    EXPECT_FALSE(game.Get<Preferences>().HasKey("BossIndex"));
    // Nothing is asserted after this: the game only has to keep running with its boss killed and
    // the key gone.
    game.Wait(1);
}

}
}
