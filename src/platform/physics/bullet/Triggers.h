#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/bullet/Part.h"
#include "platform/physics/bullet/Solid.h"

namespace platform::bullet {

class Simulation;

/// Finds what enters and leaves the trigger colliders.
///
/// Triggers are not in Bullet's world, where fast ones would skip what they pass and immovable ones would meet nothing.
/// After each step, each is swept along the way that its body came.
class Triggers {
public:
    explicit Triggers(Simulation& simulation) : _simulation(simulation) {}

    void Add(Collider& trigger) { _triggers.push_back(&trigger); }
    void Remove(Collider& trigger) { std::erase(_triggers, &trigger); }

    void Detect();
    /// Exits first; then entries, in the order in which they happened.
    void Deliver();

private:
    /// A trigger's way through the last step.
    struct Passage {
        Part part;
        Solid start;
        Vec3 motion;
        btVector3 min;
        btVector3 max;
        bool hasBody;
    };

    struct Overlap {
        Ref<Collider> trigger;
        Ref<Collider> other;
        uint64_t key;
        float fraction;  // of the step, when it began
        uint64_t lastSeen;
    };

    void DetectSolids(const Passage& passage);
    void DetectTriggers(const Passage& passage);
    void Test(const Passage& passage, Collider& other, const Solid& solid);
    void DeliverEntry(const Overlap& entry);
    /// Shows a trigger's body where it was at `fraction` of the step.
    void ShowBodyAt(const Collider& trigger, float fraction);

    Simulation& _simulation;
    std::vector<Collider*> _triggers;
    std::vector<Passage> _passages;
    std::map<uint64_t, Overlap> _overlaps;  // by pair
    std::vector<Overlap> _entries;
    uint64_t _step = 0;
};

}
