/*
 * Sets up a world with level ground for the physics tests and a component that records what its
 * object touches. Tests describe objects as short component texts, run the world, then read
 * positions, query results or the recorded names. The members depend on each other in order of
 * declaration: the physics reference comes out of the world, and the ground is built through the
 * world, so the world stands first.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "support/TestWorld.h"

namespace support {

/// Writes down what its object meets, and acts in each physics step.
class PhysicsProbe final : public Component {
public:
    // Entries stay in order of arrival, so a test can compare the sequence as well as count one
    // kind.
    std::vector<std::string> Met;
    std::function<void(Collider&)> WhenEntered = [](Collider&) {};
    std::function<void()> EachStep = [] {};

private:
    void OnPhysicsStep() override { EachStep(); }
    void OnCollisionEnter(const Collision& collision) override {
        Met.push_back("hit " + collision.other.Object().Name);
    }
    void OnTriggerExit(Collider& other) override { Met.push_back("exit " + other.Object().Name); }
    void OnTriggerEnter2D(Collider2D& other) override { Met.push_back("flat " + other.Object().Name); }

    void OnTriggerEnter(Collider& other) override {
        Met.push_back("enter " + other.Object().Name);
        // Called after the entry is written, so Met already holds it when the test's function
        // acts.
        WhenEntered(other);
    }
};

/// A world whose ground is level at height 0.
class PhysicsFixture : public testing::Test {
protected:
    SceneObject& Place(std::string_view name, Vec3 position, std::string_view components,
                       SceneObject* parent = nullptr) {
        // The doubled braces come out as single ones, and an empty component text gives an object
        // without components.
        return world.Build(fmt::format("{{name: {}, position: [{}, {}, {}], components: [{}]}}", name, position.x,
                                       position.y, position.z, components),
                           parent);
    }

    /// An upright, person-sized body with its pivot at its feet.
    RigidBody& Figure(std::string_view name, Vec3 position) {
        return Place(name, position,
                     "RigidBody: {constraints: FreezeRotation}, CapsuleCollider: {radius: 0.4, center: [0, 1, 0]}")
            .Require<RigidBody>();
    }

    Layer LayerNamed(std::string_view name) { return ReadAs<Layer>(Node::Parse(name, "test"), {world->GetContent()}); }

    TestWorld world;
    Physics& physics = world->Get<Physics>();
    // The box is 2 high with its middle at -1, which puts its top at 0.
    SceneObject& ground = Place("Ground", {0, -1, 0}, "BoxCollider: {size: [200, 2, 200]}");
};

}
