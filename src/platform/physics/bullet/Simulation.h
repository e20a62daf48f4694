#pragma once

#include <map>
#include <vector>

#include "platform/physics/LayerRules.h"
#include "platform/physics/bullet/Actor.h"
#include "platform/physics/bullet/Contacts.h"
#include "platform/physics/bullet/DynamicsWorld.h"
#include "platform/physics/bullet/Triggers.h"

namespace platform::bullet {

/// Keeps Bullet's world and the scene in step with each other.
///
/// Changes in the scene are only noted, and are applied together before the next query or step. So an object that is
/// spawned, placed, scaled and stripped of components in one frame enters the world once, as it ends up.
class Simulation {
public:
    explicit Simulation(Vec3 gravity);

    DynamicsWorld& World() { return _world; }
    Vec3 Gravity() const { return _gravity; }
    const LayerRules& Rules() const { return _rules; }
    void SetLayersMeet(Layer first, Layer second, bool meet);
    /// In the order in which they were made.
    const std::map<uint32_t, Actor>& Actors() const { return _actors; }
    uint32_t NextSerial() { return ++_lastSerial; }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Ends the actor of a body that is going; its colliders find a new one.
    void Dissolve(Actor& actor);
    void NoteMove(Collider& collider);
    void NoteChange(Collider& collider);
    void NoteSettingsChange(Actor& actor);
    void ApplyChanges();

    void Step();
    void Interpolate(float fraction);
    /// Puts an actor's object somewhere without moving the actor.
    void Show(Actor& actor, const Pose& pose);
    /// The actor that holds an enabled collider, as of the last `ApplyChanges`. A trigger without a body has none.
    static Actor* ActorOf(const Collider& collider);

    void AddMovable(Actor& actor);
    void RemoveMovable(Actor& actor);

private:
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void Queue(Actor& actor);
    void ForgetContactsOfReshaped();
    /// Writes to each movable actor's object the pose that `choose` gives for it, if any.
    template <class Choose>
    void ShowMovable(Choose choose);

    Vec3 _gravity;
    LayerRules _rules;
    Contacts _contacts;
    Triggers _triggers{*this};
    DynamicsWorld _world;

    std::vector<Collider*> _changedColliders;
    std::vector<Actor*> _changedActors;
    std::vector<Actor*> _movable;                     // parents before their children, while `_isSorted`
    std::vector<const btCollisionObject*> _reshaped;  // since the last step; only compared, as some may have gone
    std::map<uint32_t, Actor> _actors;
    uint32_t _lastSerial = 0;
    const Actor* _beingShown = nullptr;
    bool _isShowingAll = false;
    bool _isSorted = true;
};

}
