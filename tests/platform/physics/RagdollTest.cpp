/*
 * Builds jointed dolls out of capsule bones and checks how they fall, come to rest, follow or
 * ignore their parents and meet one another. Bones start kinematic with their colliders off, so a
 * doll can be posed and moved first; turning the colliders on and the kinematic flag off then
 * hands them to the simulation. The bones are nested objects, and the tests rely on the list of
 * bodies beginning with the hips, from which the others hang.
 */
#include "platform/physics/PhysicsFixture.h"

namespace support {
namespace {

class Ragdoll : public PhysicsFixture {
protected:
    /// Eleven bones, switched off, and then joined in the pose in which they stand.
    SceneObject& BuildDoll(Vec3 position) {
        SceneObject& doll = Place("Doll", position, "");
        SceneObject& hips = Bone("Hips", doll, {0, 1, 0}, 0.18F, 0, "");
        SceneObject& chest =
            Bone("Chest", hips, {0, 0.15F, 0}, 0.18F, 0.4F, ", CharacterJoint: {minSwing: -20, maxSwing: 30}");
        Bone("Head", chest, {0, 0.45F, 0}, 0.16F, 0.32F, ", CharacterJoint: {}");
        // Left and right bones share their names, so a search for "Shin" or "Thigh" gives one of
        // two.
        for (const float side : {-1.0F, 1.0F}) {
            SceneObject& arm =
                Bone("Arm", chest, {0.3F * side, 0.35F, 0}, 0.07F, -0.3F, ", CharacterJoint: {sideSwing: 80}");
            Bone("Forearm", arm, {0, -0.3F, 0}, 0.07F, -0.3F,
                 ", CharacterJoint: {minSwing: -110, maxSwing: 0, sideSwing: 5}");
            SceneObject& thigh = Bone("Thigh", hips, {0.12F * side, -0.1F, 0}, 0.09F, -0.45F, ", CharacterJoint: {}");
            Bone("Shin", thigh, {0, -0.45F, 0}, 0.09F, -0.45F,
                 ", CharacterJoint: {minSwing: 0, maxSwing: 110, sideSwing: 5}");
        }
        return doll;
    }

    // The pivot is the joint, and the sign of the length says which way the bone runs from it:
    // -0.45 gives a capsule 0.45 high with its middle 0.225 below. The joint text is appended to
    // the component list as it is, so it has to be empty or begin with a comma.
    SceneObject& Bone(std::string_view name, SceneObject& parent, Vec3 position, float radius, float length,
                      std::string_view joint) {
        return Place(name, position,
                     fmt::format("RigidBody: {{mass: 5, kinematic: true}}, "
                                 "CapsuleCollider: {{enabled: false, radius: {}, height: {}, center: [0, {}, 0]}}{}",
                                 radius, std::abs(length), length / 2, joint),
                     &parent);
    }

    /// Two bones, each with a weightless ball round it, as the dead have covers round what they draw, let fall.
    static constexpr float kBone = 0.1F;
    static constexpr float kCover = 0.4F;
    std::vector<RigidBody*> CoveredDoll(std::string_view name, Vec3 position) {
        SceneObject& root = Place(name, position, "");
        // The ball sits 0.2 up, at the middle of a bone 0.4 long.
        const std::string cover = fmt::format(
            ", SphereCollider: {{enabled: false, weightless: true, radius: {}, center: [0, 0.2, 0]}}", kCover);
        // The hips have no joint, so the cover alone takes the place of the joint text.
        SceneObject& hips = Bone("Hips", root, {0, 0, 0}, kBone, 0.4F, cover);
        Bone("Chest", hips, {0, 0.4F, 0}, kBone, 0.4F, ", CharacterJoint: {}" + cover);
        std::vector<RigidBody*> bones = root.GetComponentsInChildren<RigidBody>();
        for (RigidBody* bone : bones) {
            // Each bone has two colliders here, the capsule and the cover, and both have to be
            // switched on; Throw switches on one per bone.
            for (Collider* collider : bone->Object().GetComponents<Collider>()) collider->SetEnabled(true);
            bone->SetKinematic(false);
        }
        return bones;
    }

    // Lets a doll go by giving each bone the same impulse. All weigh 5, so (-25, 25, 0) gives
    // every bone the velocity (-5, 5, 0) and the doll sets off as a whole, without a pull on its
    // joints. An impulse of zero merely releases it.
    static std::vector<RigidBody*> Throw(SceneObject& doll, Vec3 impulse) {
        std::vector<RigidBody*> bones = doll.GetComponentsInChildren<RigidBody>();
        for (RigidBody* bone : bones) {
            bone->Require<Collider>().SetEnabled(true);
            bone->SetKinematic(false);
            bone->AddForce(impulse, ForceMode::Impulse);
        }
        return bones;
    }
};

TEST_F(Ragdoll, HoldsTogetherWhenThrownAndFallsAsleep) {
    SceneObject& doll = BuildDoll({0, 0, 0});
    // The pose changes after the joints are described but before the bones are let go; 60 degrees
    // lies within the shin's range of 0 to 110.
    doll.Find("Shin")->SetLocalRotation(FromEuler({60, 0, 0}));
    doll.SetPositionAndRotation({10, 0, 0}, FromEuler({0, 90, 0}));
    world.Run(0.2F);
    // The colliders are still off, and the sphere ends 0.1 above the ground, so nothing at all is
    // found.
    EXPECT_EQ(physics.OverlapSphere({10, 1, 0}, 0.9F).size(), 0U);

    const std::vector<RigidBody*> bones = Throw(doll, {-25, 25, 0});
    ASSERT_EQ(bones.size(), 11U);
    std::vector<Vec3> sockets;
    // A joint keeps its bone at a fixed place in the parent's space, so any change of the local
    // position measures how far the joint has been pulled apart.
    for (const RigidBody* bone : bones) sockets.push_back(bone->Object().LocalPosition());
    float widestGap = 0;
    const auto isAsleep = [&] {
        for (size_t i = 1; i < bones.size(); ++i) {
            // Measured at each check, because a joint could open during the flight and close again
            // before the doll rests. The hips at index 0 have no joint and are left out.
            widestGap = std::max(widestGap, glm::distance(bones[i]->Object().LocalPosition(), sockets[i]));
        }
        // Compared with exactly zero, since a body that is still settling keeps some small speed.
        return std::ranges::all_of(bones, [](const RigidBody* bone) { return bone->Velocity() == Vec3(0); });
    };
    EXPECT_TRUE(world.RunUntil(isAsleep, 5));
    EXPECT_LT(widestGap, 0.1F);
    // The hips start at x = 10 and are thrown toward -x.
    EXPECT_LT(bones[0]->Position().x, 6);
    EXPECT_NEAR(bones[0]->Position().y, 0.2F, 0.15F);
}

TEST_F(Ragdoll, AKneeBendsOneWayOnly) {
    // With the thigh pitched by -90 degrees the shin can hang straight down by bending 90. Pitched
    // by 90, hanging down would take a bend of -90, beyond the minimum of 0, so the shin stays in
    // line with the thigh.
    for (const auto& [pitch, bend] : {std::pair(-90.0F, 90.0F), std::pair(90.0F, 0.0F)}) {
        SceneObject& thigh =
            Place("Thigh", {pitch / 10, 5, 0}, "RigidBody: {kinematic: true}, SphereCollider: {radius: 0.1}");
        SceneObject& shin = Bone("Shin", thigh, {0, -0.45F, 0}, 0.09F, -0.45F,
                                 ", CharacterJoint: {minSwing: 0, maxSwing: 110, sideSwing: 5}");
        thigh.SetRotation(FromEuler({pitch, 0, 0}));
        // Without an impulse, gravity alone bends the knee.
        Throw(shin, Vec3(0));
        world.Run(6);
        EXPECT_NEAR(AngleBetween(shin.LocalRotation(), FromEuler({bend, 0, 0})), 0, 15) << pitch;
    }
}

/// As a creature that dies in the hand: its root goes on being carried about, and its bones lie where they fell.
TEST_F(Ragdoll, LiesWhereItFellWhateverMovesOrTurnsItsRoot) {
    SceneObject& root = Place("Root", {0, 0, 0}, "RigidBody: {constraints: FreezeAll}");
    SceneObject& doll = BuildDoll({0, 0, 0});
    doll.SetParent(&root);
    // Bodies that physics does not move go where the root goes.
    SceneObject& frozen = Place("Frozen", {0, 6, 0}, "RigidBody: {constraints: FreezeAll}, SphereCollider: {}", &root);
    SceneObject& held = Place("Held", {0, 8, 0}, "RigidBody: {kinematic: true}, SphereCollider: {}", &root);
    const std::vector<RigidBody*> bones = Throw(doll, {0, 15, -15});
    world.Run(5);
    std::vector<Vec3> lying;
    for (const RigidBody* bone : bones) lying.push_back(bone->Object().Position());

    // The turn of 90 at an unchanged place tests rotation by itself, and the last entry brings the
    // root back to where it began.
    const std::pair<Vec3, float> moves[] = {{{8, 0, 0}, 0}, {{8, 0, 0}, 90}, {{-3, 2, 12}, 200}, {{0, 0, 0}, 0}};
    for (const auto& [position, heading] : moves) {
        SCOPED_TRACE(fmt::format("the root at ({}, {}, {}) turned {}", position.x, position.y, position.z, heading));
        root.SetPositionAndRotation(position, AngleAxis(heading, kUp));
        world.Step();
        for (size_t i = 0; i < bones.size(); ++i) {
            EXPECT_THAT(bones[i]->Object().Position(), IsNear(lying[i], 0.02F)) << bones[i]->Object().Name;
            // The object's place and the simulated body's are held separately, so both are
            // compared: one could follow the root while the other stays.
            EXPECT_THAT(bones[i]->Position(), IsNear(lying[i], 0.02F)) << "as simulated";
        }
        // It sits straight above the root, so turning about the vertical leaves this sum as it is.
        EXPECT_THAT(frozen.Position(), IsNear(position + Vec3(0, 6, 0), 1e-4F));
        EXPECT_THAT(frozen.Require<RigidBody>().Position(), IsNear(position + Vec3(0, 6, 0), 1e-4F));
        EXPECT_THAT(held.Require<RigidBody>().Position(), IsNear(position + Vec3(0, 8, 0), 1e-4F));
    }

    // Shrunk while the root is carried about, it still goes to nothing where it lies.
    for (int frame = 18; frame >= 0; --frame) {
        bones[0]->Object().SetLocalScale(Vec3(static_cast<float>(frame) / 18));
        root.SetPosition({static_cast<float>(frame), 0, 0});
        world.Step();
        for (const RigidBody* bone : bones) ASSERT_THAT(bone->Object().Position(), IsNear(lying[0], 1.2F));
    }
    // At a scale of 0 every offset below the hips shrinks to nothing, so all the bones meet at the
    // hips.
    for (const RigidBody* bone : bones) EXPECT_THAT(bone->Object().Position(), IsNear(bones[0]->Position(), 0.1F));
}

TEST_F(Ragdoll, ItsBonesMeetOtherBonesWithTheirOwnCollidersAndAllElseWithTheirCovers) {
    const std::vector<RigidBody*> below = CoveredDoll("Below", {0, 0.5F, 0});
    below[0]->Object().SetRotation(FromEuler({0, 0, 90}));
    world.Run(3);
    // A doll lying flat is held up by balls of radius 0.4, so its bones float at that height
    // instead of at their own radius of 0.1.
    for (const RigidBody* bone : below) EXPECT_NEAR(bone->Position().y, kCover, 0.05F) << "it lies on its covers";

    const std::vector<RigidBody*> above = CoveredDoll("Above", {0.2F, 1.5F, 0});
    // Yawed by 90 as well, so that it comes down across the lower doll and not alongside it.
    above[0]->Object().SetRotation(FromEuler({0, 90, 90}));
    world.Run(3);
    float nearest = 1e9F;
    for (const RigidBody* bone : above) {
        for (const RigidBody* other : below)
            nearest = std::min(nearest, glm::distance(bone->Position(), other->Position()));
    }
    EXPECT_LT(nearest, kCover) << "the covers passed into each other";
    EXPECT_GT(nearest, 2 * kBone - 0.03F) << "the bones held each other apart";
}

TEST_F(Ragdoll, OneWhoseCoversReachAnotherStillFallsAsleepWhileTheOtherMoves) {
    const std::vector<RigidBody*> still = CoveredDoll("Still", {0, 0.5F, 0});
    // At 0.6 apart the covers, 0.4 in radius, overlap by 0.2, while the bones, 0.1 in radius, stay
    // clear of each other.
    const std::vector<RigidBody*> stirred = CoveredDoll("Stirred", {0.6F, 0.5F, 0});
    for (const auto* doll : {&still, &stirred}) (*doll)[0]->Object().SetRotation(FromEuler({90, 0, 0}));
    world.Run(0.2F);
    // Without this, the wait below could succeed at once on a doll that had not begun to move.
    ASSERT_NE(still[0]->Velocity(), Vec3(0)) << "it is landing";
    float sign = 1;
    const auto isStillAsleep = [&] {
        // The chest is driven up and down by turns at each check, so the second doll cannot fall
        // asleep while the first is watched.
        stirred[1]->SetVelocity({0, sign *= -1, 0});
        return std::ranges::all_of(still, [](const RigidBody* bone) { return bone->Velocity() == Vec3(0); });
    };
    EXPECT_TRUE(world.RunUntil(isStillAsleep, 5));
    EXPECT_GT(glm::distance(still[0]->Position(), stirred[0]->Position()), 2 * kBone + 0.1F);
}

TEST_F(Ragdoll, ShrinksToNothingWhereItLiesAndCanLoseBones) {
    SceneObject& doll = BuildDoll({0, 0, 0});
    const std::vector<RigidBody*> bones = Throw(doll, {0, 15, -15});
    world.Run(5);
    const Vec3 resting = bones[0]->Position();
    for (int frame = 18; frame >= 0; --frame) {
        bones[0]->Object().SetLocalScale(Vec3(static_cast<float>(frame) / 18));
        world.Step();
        for (const RigidBody* bone : bones) ASSERT_THAT(bone->Object().Position(), IsNear(resting, 1.2F));
    }
    // This removes the chest's body and leaves its object, from which head and arms hang; the next
    // line removes a whole thigh together with its shin.
    bones[1]->Destroy();
    doll.Find("Thigh")->Destroy();
    world.Step(5);
    doll.Destroy();
    world.Step(5);
    // The one collider left within 50 units is the ground, so no bone has stayed behind in the
    // simulation.
    EXPECT_EQ(physics.OverlapSphere(resting, 50).size(), 1U);
}

}
}
