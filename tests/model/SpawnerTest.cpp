/*
 * Checks what the factory makes of the different kinds of entry: which components they get, their
 * size, the registry list they join and when all this is in place. Some objects are complete when
 * Spawn returns, while others grow, or receive their data and collider, only after some time, so
 * several tests look both before and after a wait. Object counts taken at the start show whether a
 * removed or refused object leaves anything behind.
 */
#include "creatures/CreatureTest.h"
#include "creatures/badges/CreatedObjectEmoji.h"
#include "creatures/health/CalmarDamageAnimations.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Outline.h"
#include "player/weapons/WeaponBehaviour.h"
#include "player/weapons/projectiles/RocketProjectile.h"

namespace creatures {
namespace {

using Spawner = CreatureTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Spawner, AnEntityGrowsFromNothingToItsOwnSizeAndShape) {
    const CreatedObject& plain = Spawn({.more = "ModelScale: 0.5"}, {5, 0, 0});
    const CreatedObject& big = Spawn({.more = R"(ModelScale: 2,
        ObjectCapsuleCollider: {NeedToChangeCapsuleCollider: true, Radius: 0.7, Height: 3, ColliderCenter: [0, 1.5, 0]})"});
    // Read before Settle, because a new creature starts at scale zero and grows from there.
    EXPECT_EQ(big.Object().LocalScale(), Vec3(0));
    Settle();

    // A ModelScale of 0.5 still ends at scale 1 on the creature's own object, whereas 2 ends at 2.
    EXPECT_THAT(plain.Object().LocalScale(), IsNear(Vec3(1)));
    EXPECT_THAT(big.Object().LocalScale(), IsNear(Vec3(2)));
    // Without an ObjectCapsuleCollider in the entry the radius is 0.4; with
    // NeedToChangeCapsuleCollider set it comes from the entry.
    EXPECT_EQ(plain.Require<CapsuleCollider>().Radius(), 0.4F);
    EXPECT_EQ(big.Require<CapsuleCollider>().Radius(), 0.7F);
    EXPECT_EQ(big.Require<Outline>().mode, OutlineMode::Visible);
    EXPECT_THAT(arena.Registry().CreatedEntityObject(), ElementsAre(&plain, &big));
}

TEST_F(Spawner, ABossGoesForThePlayerAtOnceAndKeepsItsEmojiWhenItDies) {
    const CreatedObject& boss = Spawn({.kind = Kind::Boss, .more = "LevelSpriteOffset: [0, 7, 0]"});
    // There is no Settle before this line: a boss must have its target when Spawn returns, without
    // a fight command.
    EXPECT_EQ(TargetOf(boss), &arena.Player());
    EXPECT_FALSE(boss.CreatedObjectLevel || boss.GetComponent<Outline>() ||
                 boss.GetComponent<CalmarDamageAnimations>());
    // Waits for the first attack and not for a fixed time, so the next check also says that the
    // boss has reached its full scale of 3 by then.
    EXPECT_TRUE(arena.RunUntil([&] { return boss.Attack->IsAttack; }));
    EXPECT_THAT(boss.Object().LocalScale(), IsNear(Vec3(3)));

    boss.Health->Death();
    arena.Step();
    EXPECT_THAT(arena.Registry().CreatedEntityObject(), IsEmpty());
    // The entry's LevelSpriteOffset places the emoji's face too, although a boss has no level
    // badge. It must still be there after death has taken the boss off the list.
    EXPECT_THAT(boss.Object().Find("EmojiBadge/Face")->LocalPosition(), IsNear({0, 7, 0}));
}

TEST_F(Spawner, AVornelLivesOnItsModelAndTakesItsRootAlongWhenItGoes) {
    const size_t objectsBefore = arena->ObjectCount();
    // Held as a Ref because the object that the factory returns does not last: the Ref turns false
    // once it is gone. Until then it has no data, but its position can be set and carries over to
    // the vornel.
    const Ref<CreatedObject> returned =
        arena.Factory().Spawn(arena.Entry(Dummy{.kind = Kind::Vornel}.Entry()), arena.Player());
    EXPECT_EQ(returned->CurrentObjectData, nullptr);
    returned->Object().SetPosition({7, 0, 0});
    Settle();

    EXPECT_FALSE(returned);
    // The lasting CreatedObject has to be fetched from the registry. It sits on the model, beneath
    // a root that ends up without components.
    CreatedObject& vornel = *arena.Registry().CreatedEntityObject().at(0);
    EXPECT_EQ(vornel.GetType(), Kind::Vornel);
    EXPECT_THAT(vornel.Object().Position(), IsNear({7, 0, 0}, 0.1F));
    EXPECT_THAT(vornel.Object().Root().GetComponents<Component>(), IsEmpty());
    arena.Enlist(vornel, Team::Red);
    EXPECT_TRUE(vornel.Object().Find("RedMarker")->IsActive());

    // With a damage of 0 the victim cannot hurt the vornel while the test waits for the blow.
    CreatedObject& victim = Spawn({.damage = 0});
    SetOn(vornel, victim);
    EXPECT_NEAR(NextBlowOn(victim), 10, 2);

    victim.Object().Destroy();
    vornel.Object().Destroy();
    arena.Step();
    // Only the model's object was destroyed, so an equal count shows that the root above it went
    // as well.
    EXPECT_EQ(arena->ObjectCount(), objectsBefore);
}

TEST_F(Spawner, APlainPropIsReadyAtOnceNeverFallsAndOutlivesItsDeath) {
    const CreatedObject& prop =
        arena.Spawn("{createdObjectType: Prop, model: {name: Rug}, HealthSettings: {StartHealth: 5}}", {0, 3, 0});
    EXPECT_EQ(prop.GetType(), Kind::Prop);
    EXPECT_THAT(arena.Registry().CreatedStaticObject(), ElementsAre(&prop));

    // Deals exactly the StartHealth of 5. The prop is still read seven seconds later, so death
    // must not remove its object, and with no rigidbody it must still hang at height 3.
    prop.Require<IDamageble>().TakeDamage(5, nullptr, nullptr);
    arena.Run(7);
    EXPECT_THAT(prop.Object().Position(), IsNear({0, 3, 0}));
    EXPECT_FALSE(prop.Health || prop.Collider || prop.Rigidbody || prop.GetComponent<NavAgent>());
}

TEST_F(Spawner, AMeasuredPropAndARampGetTheirBoxHalfASecondLater) {
    for (const std::string_view entry : {
             "{createdObjectType: Prop, NeedBoxColliderForProps: true, model: {components: [MeshRenderer: {shapes: "
             "[{box: [1, 2, 3]}]}]}}",
             "{createdObjectType: Ramp, model: {children: [{components: [MeshRenderer: {shapes: [{box: [1, 2, "
             "3]}]}]}]}}",
         }) {
        // Counted anew in each round, since the object from the first round is still listed in the
        // second.
        const size_t listed = arena.Registry().CreatedStaticObject().size();
        const CreatedObject& object = arena.Spawn(entry);
        // A twin destroyed before its half second is over. It must never be listed, which is why
        // the count below grows by one and not by two.
        arena.Spawn(entry).Object().Destroy();
        // The two waits end at 0.45 and 0.55 seconds, just before and just after the delay.
        arena.Run(0.45F);
        EXPECT_EQ(object.CurrentObjectData, nullptr);

        arena.Run(0.1F);
        // Entity is also what GetType reports while there is no data, so any other kind shows that
        // the data has arrived.
        EXPECT_NE(object.GetType(), Kind::Entity);
        EXPECT_EQ(object.Collider, &object.Require<BoxCollider>());
        EXPECT_THAT(object.Require<BoxCollider>().Size(), IsNear({1, 2, 3}, 0.01F));
        EXPECT_EQ(arena.Registry().CreatedStaticObject().size(), listed + 1);
    }
}

TEST_F(Spawner, AShotAndAHandWeaponGetTheirBehaviourOnlyAndAreListedNowhere) {
    const CreatedObject& rocket = arena.Spawn(R"(
        {createdObjectType: Projectile, model: {name: Shell},
         ProjectileSettings: {Type: Rocket, ColliderCenter: [0, 0, 0.1], ColliderRadius: 0.2, ColliderHeight: 0.6}})");
    const auto& pistolEntry = arena.Entry(R"(
        {createdObjectType: Weapon, model: {name: Pistol, components: [AudioSource, WeaponBehaviour: {enabled: false}]},
         WeaponSettings: {ClipCapacity: 3}})");
    const CreatedObject& pistol = arena.Spawn(pistolEntry);

    for (const CreatedObject* object : {&rocket, &pistol}) {
        // Entity is not the kind of either entry; it is the answer of a CreatedObject that was
        // given no data.
        EXPECT_EQ(object->GetType(), Kind::Entity);
        EXPECT_EQ(object->CurrentObjectData, nullptr);
        EXPECT_FALSE(object->Health);
    }
    EXPECT_THAT(arena.Registry().CreatedStaticObject(), IsEmpty());
    EXPECT_THAT(arena.Registry().CreatedEntityObject(), IsEmpty());

    // Looked up by the base class and then cast, to show that the Type in the entry chose the
    // class.
    EXPECT_NE(dynamic_cast<const player::RocketProjectile*>(rocket.GetComponent<player::WeaponProjectile>()), nullptr);
    const auto& capsule = rocket.Require<CapsuleCollider>();
    EXPECT_EQ(capsule.Direction(), CapsuleDirection::Z);
    EXPECT_THAT(capsule.Center(), IsNear({0, 0, 0.1F}));
    EXPECT_EQ(capsule.Radius(), 0.2F);
    EXPECT_EQ(capsule.Height(), 0.6F);

    // The model brings this behaviour switched off. Spawning must enable it and hand it the very
    // entry used, which is compared by address.
    const auto& weapon = pistol.Object().Find("Pistol")->Require<player::WeaponBehaviour>();
    EXPECT_TRUE(weapon.IsEnabled());
    EXPECT_EQ(weapon.WeaponSO(), &pistolEntry);
}

TEST_F(Spawner, AKindWithoutARootFailsBeforeAnythingIsBuilt) {
    const size_t objectsBefore = arena->ObjectCount();
    EXPECT_THROW(arena.Spawn("createdObjectType: Url"), std::out_of_range);
    // The exception must come before the first object is created, or the count would be higher.
    EXPECT_EQ(arena->ObjectCount(), objectsBefore);
}

}
}
