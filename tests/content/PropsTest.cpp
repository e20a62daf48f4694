#include "model/CreatedObjectSubCategorySO.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "support/ArmedPlayer.h"
#include "support/Catalogue.h"

namespace support {
namespace {

/// The box round all that rays from above find, over `area` and a margin.
Bounds SolidBounds(Physics& physics, const Bounds& area) {
    constexpr float kSpacing = 0.1F;
    const glm::ivec3 rays((area.Size() + 2.0F) / kSpacing);
    Bounds solid;
    for (int ray = 0; ray < rays.x * rays.z; ++ray) {
        const Vec3 from = area.min + Vec3(-1, 9, -1) + Vec3(ray % rays.x, 0, ray / rays.x) * kSpacing;
        const auto hit = physics.Raycast({from, -kUp});
        if (hit && hit->point.y > 0.015F) solid.Include({Flattened(hit->point), hit->point});
    }
    return solid;
}

TEST(Props, EachSitsOnTheGroundIsSolidWhereItIsSeenAndCanBeDeleted) {
    Content content(app::ShippedContent(), WithEngineTypes(app::GameTypes()));
    for (const char* page : {"catalogue/props/yard", "catalogue/props/playroom"}) {
        for (const auto* entry : content.Load<model::CreatedObjectSubCategorySO>(page).ItemsData) {
            SCOPED_TRACE(entry->ModelName());
            // Each in a world of its own luck, which no other entry has touched.
            ArmedPlayer game({.seed = SeedOf(*entry)});
            const Ref<model::CreatedObject> prop = game.Spawn(entry->Path());
            game.Run(1);
            Bounds seen;
            for (const auto* mesh : prop->Object().GetComponentsInChildren<MeshRenderer>())
                seen.Include(mesh->WorldBounds());
            const Bounds solid = SolidBounds(game->Get<Physics>(), seen);
            EXPECT_NEAR(seen.min.y, 0, 0.06F);
            EXPECT_THAT(solid.min, IsNear(seen.min, 0.8F));
            EXPECT_THAT(solid.max, IsNear(seen.max, 0.8F));

            // Some point of its middle, from the top down, is in sight.
            for (float y = solid.max.y; y > 0 && !game.Shows("DragButton"); y -= 0.2F) game.AimAt({0, y, 0});
            ASSERT_TRUE(game.Shows("DragButton"));
            game.Get<player::GravityGunRaycast>().DeleteModelWithoutAd();
            ASSERT_TRUE(game.RunUntil([&] { return !prop; }, 1));
        }
    }
}

}
}
