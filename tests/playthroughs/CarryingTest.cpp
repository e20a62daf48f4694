#include "model/PlayableCreature.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Visual.h"
#include "player/tools/PlayerDragging.h"
#include "support/Catalogue.h"
#include "support/Playtest.h"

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

class Carrying : public testing::Test {
protected:
    /// How far the thing reaches below the ground under its middle; less than 0 is clear of it.
    struct Depth {
        float body;   // as it lands
        float shown;  // the box round what shows, and its body
    };
    Depth DepthOf(const SceneObject& thing) {
        Bounds body;
        for (Collider* part : thing.GetComponentsInChildren<Collider>()) {
            if (!part->IsTrigger()) body.Include(part->FurthestPoint(-kUp).value());
        }
        Bounds shown = body;
        for (const Visual* visual : thing.GetComponentsInChildren<Visual>()) {
            if (dynamic_cast<const ParticleEffect*>(visual) == nullptr) shown.Include(visual->WorldBounds());
        }
        const Vec3 above{shown.Center().x, shown.max.y + 50, shown.Center().z};
        const auto ground = game.Get<Physics>().Raycast({above, -kUp}, kInfinity, _ground);
        if (!ground) return {kInfinity, kInfinity};  // off the map
        return {ground->point.y - body.min.y, ground->point.y - shown.min.y};
    }

    void ExpectHeldClear(const SceneObject& thing, std::string_view when) {
        const Depth depth = DepthOf(thing);
        EXPECT_LE(depth.body, kHeldDepth) << when;
        EXPECT_LE(depth.shown, _isCreature ? kStepDepth : kHeldDepth) << when;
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

    /// Presses one of the size buttons until the thing grows no more.
    void MakeLargest(const SceneObject& thing, std::string_view button) {
        for (int press = 0; press < 40; ++press) {
            const Vec3 before = thing.LocalScale();
            game.Tap(button);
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

    // A carried thing keeps a small gap, but the feet of a walking machine stay planted where they stood, and step
    // about as they do on the ground. A body at rest may press a little way into the turf.
    static constexpr float kHeldDepth = 0.01F;
    static constexpr float kStepDepth = 0.3F;
    static constexpr float kRestingDepth = 0.05F;

    Playtest game{{.scene = "Meadow"}};
    bool _isCreature = false;

private:
    LayerMask _ground = LayerMask::Of(ReadAs<Layer>(Node::Parse("Default", "test"), {game.GetWorld().GetContent()}));
};

TEST_F(Carrying, EverythingAsBigAsItGoesAndTurnedEveryWayStaysAboveTheGround) {
    for (const model::CreatedObject_SO* entry : AllEntries(game.GetWorld().GetContent())) {
        if (!IsCarriedInPlay(entry->GetCreatedObjectType())) continue;
        SCOPED_TRACE(entry->Path());
        game.Spawn(entry->Path(), kSpot);
        game.Wait(1);
        const Ref<SceneObject> thing = game.SpawnedFrom(*entry);

        Face(*thing);
        game.Tap("DragButton");
        ASSERT_TRUE(game.Find<player::PlayerDragging>().IsDragging());
        game.AimAt(kNearFeet);
        _isCreature = model::IsPlayableCreature(entry->GetCreatedObjectType());
        MakeLargest(*thing, _isCreature ? "LevelUpButton" : "BiggerButton");
        if (_isCreature) {
            TurnRound(*thing, "TurnCreatureButton");
        } else {
            for (const char* button : {"RotateXButton", "RotateYButton", "RotateZButton"}) TurnRound(*thing, button);
            // Upside down, and leaning.
            for (int press = 0; press < 12; ++press) game.Tap("RotateXButton");
            for (int press = 0; press < 3; ++press) game.Tap("RotateZButton");
        }
        game.Step(2);
        ExpectHeldClear(*thing, "held");
        if (entry->Name() == "hopper") game.Screenshot("carried-hopper");

        game.Tap("DragButton");
        game.Wait(4);
        ASSERT_TRUE(thing) << "it was lost";
        EXPECT_LE(DepthOf(*thing).body, kRestingDepth) << "let go";
        thing->Destroy();
        game.Step();
    }
}

}
}
