/*
 * Fires shots of the Default, Rocket and Grenade types at small floating blocks and checks who is
 * hurt, how many effects appear and when the shot disappears. Blocks given health act as targets,
 * plain ones as walls. A test sets out its blocks, fires from a fixed point, runs the arena for a
 * chosen time, then reads damage back as a number of hits. The time run matters, because a shot
 * lives about five seconds whatever it meets.
 */
#include "creatures/health/CreatedObjectHealth.h"
#include "platform/render/ParticleEffect.h"
#include "player/weapons/projectiles/WeaponProjectile.h"
#include "support/Arena.h"

namespace player {
namespace {

using creatures::CreatedObjectHealth;

// A tenth of the health, so a target outlives the two hits at most that these tests expect and the
// count stays exact.
constexpr int kDamage = 10;
constexpr float kHealth = 100;

/// Shots fly along +z, 10 above the floor.
class ProjectileTest : public testing::Test {
protected:
    SceneObject& Block(float x, float z) {
        return arena.Build(fmt::format("{{position: [{}, 10, {}], components: [BoxCollider: {{size: 0.4}}]}}", x, z));
    }

    CreatedObjectHealth& Target(float x, float z) {
        auto& health = Block(x, z).AddComponent<CreatedObjectHealth>();
        health.SetUpHealth({.StartHealth = kHealth});
        return health;
    }

    // The shot starts at the same point whoever the shooter is, so a shooter can itself stand in
    // the line of fire. The default fuse of 9 outlasts the shot's life and so plays no part unless
    // a test passes a shorter one.
    SceneObject& Fire(std::string_view type, SceneObject& shooter, float fuse = 9, const Vec3& rotation = Vec3(0)) {
        const auto& entry = arena.Entry(fmt::format(R"(
            {{modelName: Shot, createdObjectType: Projectile, model: {{name: Shot}},
             ProjectileSettings: {{Type: {}, ColliderRadius: 0.1, ColliderHeight: 0.3,
                                  HitEffect: {{name: Puff, components: [ParticleEffect]}}}}}})",
                                                    type));
        SceneObject& shot = arena.Factory().Spawn(entry, shooter).Object();
        shot.SetPosition({0, 10, 0});
        shot.Require<WeaponProjectile>().SetUpBullet(kDamage, 80, rotation, entry.ProjectileSettings.HitEffect, {},
                                                     fuse);
        return shot;
    }

    // Health lost in units of one shot's damage: 80 left of 100 gives 2. A partial hit would show
    // as a fraction and fail the exact comparisons.
    static float Hits(const CreatedObjectHealth& target) { return (kHealth - target.CurrentHealth()) / kDamage; }
    size_t Effects() { return arena->Scenes().Active().FindComponents<ParticleEffect>(Search::ActiveOnly).size(); }

    support::Arena arena;
};

struct Volley {
    std::string type;
    float besideTheWall, first, second;  // hits taken
    size_t effects;
};

class ThroughAWall : public ProjectileTest, public testing::WithParamInterface<Volley> {};

TEST_P(ThroughAWall, IntoTwoTargetsInARow) {
    Block(0, 10);
    const auto& besideTheWall = Target(2, 10);
    auto& first = Target(0, 20);
    const auto& second = Target(0, 21);
    // Blocks are 0.4 wide, so this one's near face is 3.4 from the line of flight, against 1.8 for
    // the target beside the wall. The blast has to reach the one and not the other.
    const auto& outOfReach = Target(3.6F, 20);
    // Runs for each damage event, so blasts must name the player as attacker just as direct hits
    // do.
    first.OnDamageTaken.Subscribe(first, [&](SceneObject* attacker) { EXPECT_EQ(attacker, &arena.Player()); });

    const Ref<SceneObject> shot = Fire(GetParam().type, arena.Player());
    // Stops just short of five seconds, and the later 0.2 goes just past it, which brackets the
    // moment the shot is removed.
    arena.Run(4.9F);
    EXPECT_EQ(Hits(besideTheWall), GetParam().besideTheWall);
    EXPECT_EQ(Hits(first), GetParam().first);
    EXPECT_EQ(Hits(second), GetParam().second);
    EXPECT_EQ(Hits(outOfReach), 0);
    EXPECT_EQ(Effects(), GetParam().effects);
    EXPECT_TRUE(shot);
    arena.Run(0.2F);
    EXPECT_FALSE(shot);
}

// The type doubles as the test's name, so it must stay unique and alphanumeric. The Default row
// reads: nobody hurt beside the wall, one hit on the first target, none on the second, two
// effects.
INSTANTIATE_TEST_SUITE_P(Projectiles, ThroughAWall,
                         testing::Values(Volley{"Default", 0, 1, 0, 2}, Volley{"Rocket", 1, 2, 2, 3},
                                         Volley{"Grenade", 1, 2, 1, 2}),
                         [](const auto& info) { return info.param.type; });

TEST_F(ProjectileTest, AGrenadeWhoseTimeIsUpBurstsHarmlessly) {
    // Nearer the line of flight than the target at 2 that a grenade bursting on the wall does
    // hurt.
    const auto& bystander = Target(1.5F, 40);
    const Ref<SceneObject> grenade = Fire("Grenade", arena.Player(), 0.5F);
    arena.Run(0.6F);
    EXPECT_FALSE(grenade);
    EXPECT_EQ(Effects(), 1);
    EXPECT_EQ(Hits(bystander), 0);
}

TEST_F(ProjectileTest, AGrenadeBurstsOnItsOwnOnlyWithAFuseShorterThanItsLifetime) {
    const struct {
        float fuse;
        size_t bursts;
    } cases[] = {{4.9F, 1}, {5, 0}, {7, 0}};
    for (const auto& [fuse, bursts] : cases) {
        SCOPED_TRACE(fuse);
        // Effects from earlier rounds may still be active, so only the increase is compared.
        const size_t before = Effects();
        const Ref<SceneObject> grenade = Fire("Grenade", arena.Player(), fuse);
        arena.Run(5.1F);
        EXPECT_FALSE(grenade);
        EXPECT_EQ(Effects() - before, bursts);
    }
}

TEST_F(ProjectileTest, LeavesItsShooterUnharmedButBlastsItLikeAnyOther) {
    // Directly in the path of its own shot, which must pass through it.
    auto& shooter = Target(0, 0.5F);
    Fire("Rocket", shooter.Object());
    arena.Run(0.5F);
    EXPECT_EQ(Hits(shooter), 0);

    // Gives the second rocket something to burst on, close enough for the blast to reach back to
    // the shooter.
    Block(0, 2.5F);
    Fire("Rocket", shooter.Object());
    arena.Run(0.5F);
    EXPECT_EQ(Hits(shooter), 1);
}

TEST_F(ProjectileTest, TakesTheMainCamerasPitchAndTheShootersYaw) {
    arena.Build("{tag: MainCamera, rotation: [-30, 200, 0], components: [Camera]}");
    // Pitch 60 and the camera's yaw of 200 must both be ignored. Camera pitch -30 gives a rise of
    // sin 30 = 0.5, and yaw 90 turns the remaining cos 30 = 0.866 towards +x.
    const SceneObject& shot = Fire("Default", arena.Player(), 9, {60, 90, 0});
    arena.Run(1);
    EXPECT_THAT(Normalized(shot.Position() - Vec3(0, 10, 0)), support::IsNear({0.866F, 0.5F, 0}, 0.01F));
}

}
}
