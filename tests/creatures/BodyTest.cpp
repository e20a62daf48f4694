/*
 * Follows bodies through death, carrying and removal, with and without a ragdoll. The first tests
 * run whole creatures along the timeline of a death, and the later ones build bare models from
 * text to reach the ragdoll, its bone covers and the body list directly. Removals are checked
 * after a further step or run of the arena. Object counts taken before a spawn show that nothing
 * is left behind.
 */
#include "creatures/CreatureTest.h"
#include "creatures/body/CreatedEntityObjectAnimator.h"
#include "creatures/body/RagdollOperations.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/WorldSettings.h"

namespace creatures {
namespace {

using Body = CreatureTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(Body, IsThrownBackAndUpThenSettlesShrinksAndGoes) {
    const size_t objectsBefore = arena->ObjectCount();
    // Held as a Ref because the creature vanishes during the test and is asked about shortly
    // before.
    const Ref<CreatedObject> creature = Spawn();
    Settle();
    // Turned only after settling, since a new creature first turns to the player. It now faces +x,
    // so being thrown back means -x.
    creature->Object().SetRotation(AngleAxis(90, kUp));
    const auto& hips = creature->Object().Find("Hips")->Require<RigidBody>();
    EXPECT_TRUE(hips.IsKinematic());

    creature->Health->Death();
    const float lift = hips.Velocity().y;
    // The throw is measured as momentum, about 20 whatever the hips weigh.
    EXPECT_NEAR(lift * hips.Mass(), 20, 5);
    EXPECT_THAT(hips.Velocity(), IsNear({-lift, lift, 0}));

    // The body keeps its full size up to 5.9 seconds, is about half as large at 6.15, still exists
    // at 6.25 and is gone by 6.35.
    arena.Run(5.9F);
    EXPECT_LT(hips.Object().Position().x, -2);
    EXPECT_NEAR(hips.Object().Position().y, 0.3F, 0.05F);
    EXPECT_EQ(hips.Object().LocalScale().x, 1);
    arena.Run(0.25F);
    EXPECT_NEAR(hips.Object().LocalScale().x, 0.5F, 0.12F);
    arena.Run(0.1F);
    EXPECT_TRUE(creature);
    arena.Run(0.1F);
    EXPECT_EQ(arena->ObjectCount(), objectsBefore);
}

TEST_F(Body, WithoutARagdollPlaysItsDeathAndShrinksAsAWhole) {
    for (const Kind kind : {Kind::Entity, Kind::Entity2D, Kind::Vornel}) {
        const size_t objectsBefore = arena->ObjectCount();
        const CreatedObject& creature = Spawn({.kind = kind, .ragdoll = false});
        Settle();
        creature.Health->Death();
        arena.Run(6.15F);
        EXPECT_TRUE(creature.Object().GetComponentInChildren<Animator>()->GetBool("IsDead"));
        // Here the root shrinks, not the hips, and the creature stays where it died instead of
        // being thrown.
        EXPECT_NEAR(creature.Object().LocalScale().x, 0.5F, 0.12F);
        EXPECT_THAT(creature.Object().Position(), IsNear(Vec3(0), 0.1F));
        arena.Run(0.2F);
        EXPECT_EQ(arena->ObjectCount(), objectsBefore);
    }
}

TEST_F(Body, CanBeCarriedAsAFrozenRagdoll) {
    CreatedObject& creature = Spawn();
    Settle();
    // The lookup has to give the creature itself and not its animator, which takes the same drag
    // calls.
    EXPECT_EQ(creature.GetComponent<model::IDraggable>(), &creature);
    auto& driver = creature.Require<CreatedEntityObjectAnimator>();
    const auto& hips = creature.Object().Find("Hips")->Require<RigidBody>();

    driver.OnDragStart(arena.Build("position: [0, 5, 0]"));
    arena.Run(0.5F);
    // The hips keep their height of 1 above the hand at y = 5.
    EXPECT_THAT(hips.Object().Position(), IsNear({0, 6, 0}, 0.05F));
    driver.OnDragEnd();
    arena.Run(2);
    // Hips at 1 mean that it stands again; a limp body would lie with them near 0.3, as after a
    // death.
    EXPECT_THAT(hips.Object().Position(), IsNear({0, 1, 0}, 0.1F));
}

TEST_F(Body, TheRagdollAppliesItsSettingsToEveryBoneAndJoint) {
    SceneObject& model = arena.Build(R"(
        components:
          - RagdollOperations: {refreshOnAwake: true, applyOnAwake: true, applyMassSettings: true, massMultiplier: 2,
                                applySolverIterations: true, solverIterations: 9, projectionAngle: 40, kinematic: true}
        children:
          - name: Hips
            components: [RigidBody, SphereCollider]
            children: [{name: Hat, components: [RigidBody, BoxCollider, CharacterJoint]}])");
    auto& ragdoll = model.Require<RagdollOperations>();
    const SceneObject& hat = *model.Find("Hat");
    EXPECT_EQ(hat.Require<RigidBody>().Mass(), 60);
    EXPECT_TRUE(hat.Require<RigidBody>().IsKinematic());
    EXPECT_EQ(hat.Require<CharacterJoint>().ProjectionAngle, 40);
    // The bad count is refused before it reaches any bone, so the 9 set on waking remains.
    EXPECT_THAT([&] { ragdoll.SetSolverIterations(-1); }, ThrowsMessage<std::out_of_range>(HasSubstr("count")));
    EXPECT_EQ(hat.Require<RigidBody>().SolverIterations, 9);

    ragdoll.EnableRagdoll();
    EXPECT_TRUE(model.Find("Hips")->Require<Collider>().IsEnabled());
    EXPECT_FALSE(hat.Require<BoxCollider>().IsEnabled());

    // The command is found by its label, so this text must match the registered name exactly.
    ragdoll.Call(TypeSchema::CallKind::Command, "Try Fix Ragdoll Jitter And Artifacts");
    const Layer bones = *arena->GetContent().Settings<WorldSettings>().FindLayer("Ragdoll");
    // The fix stops bones from colliding with each other and widens the projection angle from 40
    // to 180.
    EXPECT_FALSE(arena->Get<Physics>().LayersCollide(bones, bones));
    EXPECT_EQ(hat.Require<CharacterJoint>().ProjectionAngle, 180);

    ragdoll.RemoveRagdoll();
    arena.Step();
    // The list is empty, so the removal takes RagdollOperations too, and the reference to it must
    // not be used any more.
    EXPECT_THAT(model.GetComponentsInChildren<Component>(), testing::IsEmpty());
}

/// A ragdoll of one bone, a small ball that draws the given shape, with covers.
SceneObject& CoveredBone(support::Arena& arena, std::string_view shape) {
    // Doubled braces are literal ones to fmt; only the single pair is filled with the shape.
    return arena.Build(fmt::format(R"(
        components: [RagdollOperations: {{refreshOnAwake: true}}, BoneCovers]
        children:
          - name: Hips
            components:
              - RigidBody
              - SphereCollider: {{radius: 0.2}}
              - MeshRenderer: {{shapes: [{}]}})",
                                   shape));
}

TEST_F(Body, RemovingTheRagdollTakesTheCoversWithTheBones) {
    SceneObject& model = CoveredBone(arena, "{box: 1}");
    auto& ragdoll = model.Require<RagdollOperations>();
    ragdoll.EnableRagdoll();
    arena.Step();
    // One collider is the bone's own sphere, the other is the cover added while running.
    ASSERT_EQ(model.GetComponentsInChildren<Collider>().size(), 2) << "the bone has its cover";

    ragdoll.RemoveRagdoll();
    arena.Step();
    EXPECT_THAT(model.GetComponentsInChildren<Collider>(), testing::IsEmpty());
}

TEST_F(Body, ACoverIsFittedOnceForAllSizesAndGrowsWithItsBone) {
    // The return type is spelled out because a lambda would otherwise deduce a value and copy the
    // collider.
    const auto covered = [&](float size) -> MeshCollider& {
        SceneObject& model = CoveredBone(arena, "{sphere: 0.5}");
        model.SetLocalScale(Vec3(size));
        model.Require<RagdollOperations>().EnableRagdoll();
        return model.Find("Hips")->Require<MeshCollider>();
    };
    MeshCollider& small = covered(1);
    MeshCollider& large = covered(7.5F);
    // The points are the same at both sizes, so the bone's scale alone makes the larger cover
    // reach 7.5 times as far.
    EXPECT_EQ(large.Points(), small.Points());
    const auto reach = [](MeshCollider& cover) { return cover.FurthestPoint(kUp)->y - cover.Object().Position().y; };
    EXPECT_NEAR(reach(large), 7.5F * reach(small), 0.2F);
}

TEST_F(Body, ApplyingToNoBodiesSaysWhy) {
    // In YAML a tilde is null and the brackets are an empty list, and each has its own message.
    for (const auto& [list, why] : {std::pair{"~", "list is null!"}, {"[]", "list is empty!"}}) {
        auto& bodies = arena.Build(fmt::format("components: [RigidbodyArrayOperations: {{rigidbodies: {}}}]", list))
                           .Require<RigidbodyArrayOperations>();
        EXPECT_THAT([&] { bodies.ApplyAll(); }, ThrowsMessage<std::logic_error>(HasSubstr(why)));
    }
}

}
}
