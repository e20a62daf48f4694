/*
 * Puts the catalogue entries that have a pick-up scale on stands in one running game, and checks
 * after two seconds that their models are still in place and that flat characters show their own
 * sprite.
 */
#include "model/CreatedObject_SO.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Catalogue.h"
#include "support/Playtest.h"

namespace support {
namespace {

TEST(PickableItem, EveryEntryThatFitsAStandStaysOnItsTurntableAndLooksLikeItself) {
    Playtest game({.scene = "Meadow"});
    std::vector<std::pair<const model::CreatedObject_SO*, const SceneObject*>> turntables;
    for (const model::CreatedObject_SO* entry : AllEntries(game.GetWorld().GetContent())) {
        if (IsNearZero(entry->PickModelSpawnScale)) continue;
        // All stands share one spot, so the check below uses the position relative to the
        // turntable.
        const SceneObject& stand = game.Build(fmt::format(
            "{{template: templates/modes/pickup-stand, position: [0, 0, 10], with: {{entry: {}}}}}", entry->Path()));
        turntables.emplace_back(entry, stand.Find("Turntable"));
    }
    // Without this, a catalogue that yields no stands would pass unchecked.
    ASSERT_FALSE(turntables.empty());
    game.Wait(2);

    for (const auto& [entry, turntable] : turntables) {
        SCOPED_TRACE(entry->Name());
        const SceneObject& shown = *turntable->Children().front();
        EXPECT_LT(glm::distance(shown.LocalPosition(), entry->PickModelSpawnOffset), 0.15F);
        if (entry->GetCreatedObjectType() == model::CreatedObjectType::Entity2D) {
            EXPECT_EQ(shown.Require<SpriteRenderer>().sprite, entry->Entity2dSettings.EntitySprite);
        }
    }
}

}
}
