/*
 * Carries scene changes into Bullet's world and poses back out to the scene. Flags keep a collider
 * or actor from being queued twice, and ApplyChanges drains colliders before actors, because
 * attaching a collider queues its actor. Step and Interpolate apply changes first, then write
 * poses through ShowMovable, while _beingShown and _isShowingAll let NoteMove tell those writes
 * from other moves. An actor lasts from its first attached collider until its last is detached.
 */
#include "platform/physics/bullet/Simulation.h"

#include <algorithm>
#include <utility>

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Clock.h"

namespace platform::bullet {
namespace {

int DepthOf(const SceneObject& object) { return object.Parent() == nullptr ? 0 : DepthOf(*object.Parent()) + 1; }

}

// The callback reaches _contacts, which is declared before _world and therefore outlives it.
Simulation::Simulation(Vec3 gravity)
    : _gravity(gravity), _world(gravity, [this](btDispatcher& dispatcher) { _contacts.Prepare(dispatcher); }) {}

void Simulation::SetLayersMeet(Layer first, Layer second, bool meet) {
    if (_rules.Meet(first, second) == meet) return;
    _rules.Set(first, second, meet);
    for (auto& [serial, actor] : _actors) {
        const LayerMask layers = actor.GetHull().Layers();
        if (!layers.Contains(first) && !layers.Contains(second)) continue;
        actor.Leave();
        Queue(actor);
    }
}

void Simulation::Add(Collider& collider) {
    if (collider.IsTrigger()) _triggers.Add(collider);
    NoteChange(collider);
}

void Simulation::Remove(Collider& collider) {
    if (collider.IsTrigger()) _triggers.Remove(collider);
    // A collider left in the queue would be a dangling pointer at the next ApplyChanges.
    if (std::exchange(collider._isQueued, false)) std::erase(_changedColliders, &collider);
    Detach(collider);
}

void Simulation::Dissolve(Actor& actor) {
    // The list is copied because Detach erases from the original, and detaching the last collider
    // destroys the actor along with it.
    for (Collider* collider : std::vector(actor._colliders)) {
        Detach(*collider);
        NoteChange(*collider);
    }
}

void Simulation::NoteMove(Collider& collider) {
    Actor* actor = collider._actor;
    // The actor's own pose is being written to its object, so this is no change for Bullet to
    // follow.
    if (actor != nullptr && actor == _beingShown) return;
    // A shown parent has dragged this actor's object along. The flag makes ShowMovable put it back
    // if it gets no pose of its own.
    if (actor != nullptr && _isShowingAll && actor->IsMovable()) {
        actor->_isDisplaced = true;
        return;
    }
    if (actor != nullptr && actor->LiesLoose()) {
        // With the actor marked as shown, a move of its own colliders noted during KeepPlace stops
        // at the first test above.
        const Actor* shown = std::exchange(_beingShown, actor);
        actor->KeepPlace();
        _beingShown = shown;
    }
    NoteChange(collider);
}

void Simulation::NoteChange(Collider& collider) {
    if (!std::exchange(collider._isQueued, true)) _changedColliders.push_back(&collider);
}

void Simulation::NoteSettingsChange(Actor& actor) {
    actor._hasNewSettings = true;
    Queue(actor);
}

void Simulation::ApplyChanges() {
    for (Collider* collider : _changedColliders) {
        collider->_isQueued = false;
        Attach(*collider);
    }
    _changedColliders.clear();

    for (Actor* actor : _changedActors) {
        actor->_isQueued = false;
        if (actor->Refresh()) _reshaped.push_back(&actor->Native());
        if (actor->IsMovable() && DepthOf(actor->Object()) != actor->_depth) _isSorted = false;
    }
    // Joints wait for a second pass, so that the queued actors at both ends have been refreshed.
    for (Actor* actor : _changedActors) actor->ConnectJoints();
    _changedActors.clear();
}

void Simulation::Step() {
    ApplyChanges();
    ForgetContactsOfReshaped();
    for (Actor* actor : _movable) actor->BeforeStep();
    // With no substeps allowed, Bullet advances once by exactly the time given, without saving up
    // remainders.
    _world.Native().stepSimulation(Clock::kPhysicsStep, /*maxSubSteps=*/0);
    ShowMovable([](Actor& actor) { return actor.AfterStep() ? std::optional(actor.GetPose()) : std::nullopt; });

    // Showing poses may have moved colliders that hang on the movable objects, so those moves are
    // applied before triggers are detected.
    ApplyChanges();
    _triggers.Detect();
    _contacts.Deliver();
    _triggers.Deliver();
}

void Simulation::Interpolate(float fraction) {
    ApplyChanges();
    ShowMovable([fraction](const Actor& actor) { return actor.Blend(fraction); });
}

void Simulation::Show(Actor& actor, const Pose& pose) {
    // The earlier mark is restored afterwards, so that one showing may happen inside another.
    const Actor* shown = std::exchange(_beingShown, &actor);
    actor.Show(pose);
    _beingShown = shown;
}

Actor* Simulation::ActorOf(const Collider& collider) { return collider._actor; }

void Simulation::AddMovable(Actor& actor) {
    _movable.push_back(&actor);
    _isSorted = false;
}

void Simulation::RemoveMovable(Actor& actor) { std::erase(_movable, &actor); }

void Simulation::Attach(Collider& collider) {
    RigidBody* body = collider.AttachedBody();
    // The collider now belongs to another body, or to none, so it leaves its old actor before
    // finding a new one.
    if (collider._actor != nullptr && collider._actor->Body() != body) Detach(collider);
    if (body == nullptr && collider.IsTrigger()) return;

    if (collider._actor == nullptr) {
        Actor* actor = body != nullptr ? body->_actor : nullptr;
        if (actor == nullptr) {
            const uint32_t serial = NextSerial();
            // Map nodes do not move, so the pointers kept by colliders, bodies and queues stay
            // valid as actors come and go.
            actor = &_actors.try_emplace(serial, *this, body != nullptr ? body->Object() : collider.Object(), body)
                         .first->second;
            actor->_serial = serial;
            if (body != nullptr) body->_actor = actor;
        }
        actor->_colliders.push_back(&collider);
        collider._actor = actor;
    }
    Queue(*collider._actor);
}

void Simulation::Detach(Collider& collider) {
    Actor* actor = std::exchange(collider._actor, nullptr);
    if (actor == nullptr) return;
    std::erase(actor->_colliders, &collider);
    if (!actor->_colliders.empty()) {
        Queue(*actor);
        return;
    }
    if (actor->_isQueued) std::erase(_changedActors, actor);
    if (actor->Body() != nullptr) actor->Body()->_actor = nullptr;
    // The serial is copied, as the original lies inside the element that is being erased.
    _actors.erase(uint32_t{actor->_serial});
}

void Simulation::Queue(Actor& actor) {
    if (!std::exchange(actor._isQueued, true)) _changedActors.push_back(&actor);
}

/// Bullet remembers contact points by their place on each shape, which a new shape makes wrong.
void Simulation::ForgetContactsOfReshaped() {
    if (_reshaped.empty()) return;
    // The addresses are sorted for binary search and not followed. Duplicates from several rounds
    // of changes do no harm.
    std::ranges::sort(_reshaped);
    btDispatcher& dispatcher = *_world.Native().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (std::ranges::binary_search(_reshaped, manifold.getBody0()) ||
            std::ranges::binary_search(_reshaped, manifold.getBody1())) {
            manifold.clearManifold();
        }
    }
    _reshaped.clear();
}

template <class Choose>
void Simulation::ShowMovable(Choose choose) {
    if (!std::exchange(_isSorted, true)) {
        for (Actor* actor : _movable) actor->_depth = DepthOf(actor->Object());
        // Depth 0 comes before 1, so a parent is placed before its children, and a child's own
        // pose is written after its parent has dragged it.
        std::ranges::stable_sort(_movable, {}, &Actor::_depth);
    }
    _isShowingAll = true;
    for (Actor* actor : _movable) {
        if (const std::optional<Pose> pose = choose(*actor)) {
            Show(*actor, *pose);
        } else if (actor->_isDisplaced) {
            Show(*actor, actor->GetPose());
        }
    }
    _isShowingAll = false;
}

}
