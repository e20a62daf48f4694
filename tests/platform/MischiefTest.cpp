/*
 * Drives physics, navigation and the object tree with random actions, and checks that velocities
 * stay finite and that nothing is left behind. An Imp adds toys and meddles with the parts it
 * remembers, and an Accomplice on each toy's root calls it again from within collision and trigger
 * callbacks. All chance comes from the yard's seeded generator, which the imp shares.
 */
#include <cmath>

#include "platform/navigation/Navigation.h"
#include "platform/navigation/Yard.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

namespace platform {
namespace {

// The last two have parts that depend on each other: a chain of three bodies held by joints, and a
// heavy body on three wheels. Destroying, detaching or scaling one part therefore strikes its
// neighbours too.
constexpr std::array kToys{
    "components: [RigidBody: {interpolation: Interpolate}, BoxCollider, SphereCollider: {center: 0.5}]",
    "components: [RigidBody: {collisionDetection: Continuous}, SphereCollider]",
    "components: [RigidBody: {useGravity: false}, CapsuleCollider: {trigger: true}]",
    "components: [MeshCollider: {shape: Wedge}, SphereCollider: {trigger: true, radius: 2}]",
    "components: [RigidBody, CapsuleCollider: {center: [0, 1, 0]}, NavAgent]",
    R"(
    components: [RigidBody, CapsuleCollider]
    children:
      - position: [0, 1.5, 0]
        components: [RigidBody, SphereCollider, CharacterJoint]
        children: [{position: [0, 1, 0], components: [RigidBody, SphereCollider, CharacterJoint]}]
    )",
    R"(
    components: [RigidBody: {mass: 500}, BoxCollider: {size: [2, 0.5, 3]}]
    children:
      - {position: [-1, -0.3, 1], components: [WheelCollider]}
      - {position: [1, -0.3, 1], components: [WheelCollider]}
      - {position: [0, -0.3, -1], components: [WheelCollider]}
    )",
};

/// Does to a heap of toys, at random, all that game code is allowed to, now and then with a senseless number.
class Imp {
public:
    // Keeps references to the yard and its generator, so the yard must outlive the imp.
    explicit Imp(Yard& yard) : _yard(yard), _random(yard->GetRandom()) {}

    void AddToy();
    void Meddle();

    std::vector<Ref<SceneObject>> parts;

private:
    float Number() {
        // Even the finite values are awkward: as a float, 1e30 squared overflows to infinity and
        // 1e-30 squared becomes zero, which spoils lengths and divisions.
        constexpr std::array kSenseless{0.0F, -1.0F, 1e-30F, 1e5F, 1e30F, kInfinity, NAN};
        return _random.Range(0, 40) == 0 ? _random.Pick(kSenseless) : _random.Range(0.3F, 2.0F);
    }
    // A braced list is evaluated from left to right, so x, y and z are drawn in a fixed order.
    Vec3 Vector() { return {Number(), Number(), Number()}; }
    // With ordinary numbers, x and z lie between -2.1 and 3 and y between 0.9 and 6, so the toys
    // crowd together above the ground.
    Vec3 Spot() { return Vector() * 3.0F - Vec3(3, 0, 3); }
    bool Toss() { return _random.Range(0, 3) > 0; }

    void MeddleWith(SceneObject& object);
    void MeddleWith(RigidBody& body);

    Yard& _yard;
    Random& _random;
};

/// Sets the imp to work in the middle of the engine's callbacks.
struct Accomplice final : Component {
    void OnCollisionEnter(const Collision&) override { imp->Meddle(); }
    void OnTriggerEnter(Collider&) override { imp->Meddle(); }
    void OnTriggerExit(Collider&) override { imp->Meddle(); }

    // Must be set before the next step, because the callbacks use it without a check.
    Imp* imp = nullptr;
};

void Imp::AddToy() {
    SceneObject& toy = _yard.Build(_random.Pick(kToys));
    toy.SetPosition(Spot());
    toy.AddComponent<Accomplice>().imp = this;
    // Adds one Ref per component, so an object with many components stands in the list several
    // times and is picked more often.
    for (const Component* component : toy.GetComponentsInChildren<Component>()) parts.emplace_back(component->Object());
}

void Imp::Meddle() {
    // Refs to objects that are gone compare equal to null. They have to go before a pick, since
    // the result is dereferenced at once.
    std::erase(parts, nullptr);
    if (parts.empty()) return;
    SceneObject& object = *_random.Pick(parts);
    // This may destroy the object or one of its components. The lines below still use the object,
    // so they count on Destroy not freeing it at once.
    MeddleWith(object);
    if (auto* body = object.GetComponent<RigidBody>()) MeddleWith(*body);
    if (auto* agent = object.GetComponent<NavAgent>()) agent->SetDestination(Spot() * 5.0F);
    if (auto* wheel = object.GetComponent<WheelCollider>()) wheel->MotorTorque = Number() * 100;
    _yard->Get<Physics>().Raycast({Spot(), Vector()});
    _yard->Get<Physics>().OverlapBox(Spot(), Vector(), FromEuler(Vector()));
}

void Imp::MeddleWith(SceneObject& object) {
    SceneObject& other = *_random.Pick(parts);
    const std::vector<Component*> components = object.GetComponents<Component>();
    // An object can lose all its components to earlier meddling, and then there would be nothing
    // to pick from.
    if (components.empty()) return object.Destroy();
    switch (_random.Range(0, 24)) {
        case 0: return object.Destroy();
        case 1: return _random.Pick(components)->Destroy();
        case 2: return object.SetActive(Toss());
        case 3: return _random.Pick(components)->SetEnabled(Toss());
        // A parent from the object's own branch would close a ring, so in that case the object is
        // detached instead.
        case 4: return object.SetParent(other.IsUnder(object) || Toss() ? nullptr : &other);
        case 5: return object.SetPosition(Spot());
        case 6: return object.SetRotation(FromEuler(Vector() * 180.0F));
        case 7: return object.SetLocalScale(Vector());
        case 8: return object.SetLayer({_random.Range(0, 8)});
        default: return;
    }
}

void Imp::MeddleWith(RigidBody& body) {
    switch (_random.Range(0, 20)) {
        case 0: return body.SetKinematic(!Toss());
        case 1: return body.SetConstraints(static_cast<RigidBodyConstraints>(Toss() ? 0 : _random.Range(0, 64)));
        case 2: return body.SetMass(Number());
        case 3: return body.SetVelocity(Vector());
        case 4: return body.SetCenterOfMass(Vector());
        case 5: return body.AddExplosionForce(Number(), Spot(), Number(), 0, ForceMode::Impulse);
        case 6: return body.MovePosition(Spot());
        case 7: return body.MoveRotation(FromEuler(Vector()));
        default: return;
    }
}

TEST(Mischief, NeverPoisonsTheSimulationAndLeavesNothingBehind) {
    // A seed leads to its overflow only through the exact sequence of draws. Adding a toy, a case
    // or a further draw changes the whole run, and new seeds may then have to be found.
    for (const int seed : {18, 150, 194, 236}) {  // seeds that drive the solver to overflow
        SCOPED_TRACE(seed);
        Yard yard(seed);
        const size_t objectsBefore = yard->ObjectCount();
        Imp imp(yard);
        for (int frame = 0; frame < 600; ++frame) {
            // Gives 60 toys over the 600 frames.
            if (frame % 10 == 0) imp.AddToy();
            imp.Meddle();
            yard.Step();
            for (const Ref<SceneObject>& part : imp.parts) {
                // Parts that went during the step stay in the list as null until the next Meddle,
                // and others have no body; both pass.
                const RigidBody* body = part ? part->GetComponent<RigidBody>() : nullptr;
                ASSERT_TRUE(body == nullptr || IsFinite(body->Velocity())) << "in frame " << frame;
            }
        }

        for (const Ref<SceneObject>& part : imp.parts) {
            if (part) part->Destroy();
        }
        // Lets the destruction take effect before anything is counted.
        yard.Step();
        EXPECT_EQ(yard->ObjectCount(), objectsBefore);
        EXPECT_EQ(yard->Get<Navigation>().AgentCount(), 0U);
        // The sphere covers heights from 1 to 9, where toys are dropped, so a collider that
        // outlived its object would be found there.
        EXPECT_THAT(yard->Get<Physics>().OverlapSphere({0, 5, 0}, 4), testing::IsEmpty());
    }
}

}
}
