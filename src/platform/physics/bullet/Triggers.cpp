/*
 * Turns the ways that triggers came in a step into enter and exit messages. Detect records a
 * passage for each trigger and sweeps it against solids and other triggers; Test stamps each pair
 * it finds with the step's number. Deliver then compares these stamps with the current step, so it
 * must follow Detect. A pair found in steps 5 and 6 but not in 7 is entered at 5 and left at 7.
 */
#include "platform/physics/bullet/Triggers.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <utility>

#include "platform/physics/bullet/Conversions.h"
#include "platform/physics/bullet/Messages.h"
#include "platform/physics/bullet/Simulation.h"

namespace platform::bullet {
namespace {

/// A body that went further than this in a step is put back to where it met something, while that is reported.
constexpr float kFastTravel = 0.25F;

}

void Triggers::Detect() {
    ++_step;
    _passages.clear();
    for (Collider* trigger : _triggers) {
        const std::optional<Part> part = Part::Of(*trigger);
        if (!part) continue;
        const Actor* actor = Simulation::ActorOf(*trigger);
        const Vec3 motion = actor != nullptr ? actor->Travel() : Vec3(0);
        // The sweep starts where the body was before the step, but already has the rotation it
        // ended with.
        const Solid start{part->shape.get(), ToBullet(Pose{part->pose.position - motion, part->pose.rotation})};
        const auto [min, max] = start.Reach(motion);
        _passages.push_back({*part, start, motion, min, max, actor != nullptr});
    }
    // Needs a second loop, because DetectTriggers compares a passage with all the others. Two
    // triggers without bodies are not tested against each other.
    for (const Passage& passage : _passages) {
        DetectSolids(passage);
        if (passage.hasBody) DetectTriggers(passage);
    }
}

void Triggers::Deliver() {
    std::vector<Overlap> exits;
    // Pairs that were not seen are taken out of the map before the first message goes out.
    std::erase_if(_overlaps, [&](const auto& pair) {
        if (pair.second.lastSeen != _step) exits.push_back(pair.second);
        return pair.second.lastSeen != _step;
    });
    for (const Overlap& exit : exits) {
        if (!exit.trigger || !exit.other) continue;
        for (const auto& side : {std::pair(exit.trigger, exit.other), std::pair(exit.other, exit.trigger)}) {
            if (!side.first->Object().IsActive()) continue;
            Send(*side.first, [&](Component& component) { component.OnTriggerExit(*side.second); });
        }
    }

    std::vector<Overlap> entries = std::exchange(_entries, {});
    // The key settles ties, so entries at the same fraction come in a fixed order.
    std::ranges::sort(entries, {}, [](const Overlap& entry) { return std::pair(entry.fraction, entry.key); });
    for (const Overlap& entry : entries) DeliverEntry(entry);
}

void Triggers::DetectSolids(const Passage& passage) {
    const Actor* own = Simulation::ActorOf(*passage.part.collider);
    _simulation.World().ForEachNear(passage.min, passage.max, [&](const Actor& actor) {
        // A trigger without a body ignores the level, and no trigger meets its own body.
        if (&actor == own || (!passage.hasBody && actor.GetRole() == Role::Level)) return;
        for (const Part& part : actor.GetHull().Parts()) Test(passage, *part.collider, actor.SolidOf(part));
    });
}

void Triggers::DetectTriggers(const Passage& passage) {
    const Actor* own = Simulation::ActorOf(*passage.part.collider);
    for (const Passage& other : _passages) {
        if (!TestAabbAgainstAabb2(passage.min, passage.max, other.min, other.max)) continue;
        // This also keeps a passage from meeting itself.
        if (Simulation::ActorOf(*other.part.collider) == own) continue;
        Test(passage, *other.part.collider, {other.part.shape.get(), ToBullet(other.part.pose)});
    }
}

void Triggers::Test(const Passage& passage, Collider& other, const Solid& solid) {
    Collider& trigger = *passage.part.collider;
    if (!_simulation.Rules().Meet(trigger.Object().GetLayer(), other.Object().GetLayer())) return;
    const std::optional<float> fraction = passage.start.Sweep(passage.motion, solid);
    if (!fraction) return;

    const Overlap overlap{trigger, other, PairKey(trigger, other), *fraction, _step};
    // Only a pair that was not in the map makes an entry. For a known one, this just renews the
    // stamp that holds off its exit.
    if (_overlaps.insert_or_assign(overlap.key, overlap).second) _entries.push_back(overlap);
}

void Triggers::DeliverEntry(const Overlap& entry) {
    // A shot that was spent on one thing meets nothing behind it.
    if (!entry.trigger || !entry.other || !entry.trigger->IsRunning() || !entry.other->IsRunning()) return;
    Collider& trigger = *entry.trigger;
    Collider& other = *entry.other;
    // Handlers see the body where it met the other; the second call, with 1, puts it back at the
    // end of its way.
    ShowBodyAt(trigger, entry.fraction);
    Send(trigger, [&](Component& component) { component.OnTriggerEnter(other); });
    Send(other, [&](Component& component) { component.OnTriggerEnter(trigger); });
    ShowBodyAt(trigger, 1);
}

void Triggers::ShowBodyAt(const Collider& trigger, float fraction) {
    _simulation.ApplyChanges();
    Actor* actor = Simulation::ActorOf(trigger);
    if (actor == nullptr || glm::length(actor->Travel()) < kFastTravel) return;
    const Pose& end = actor->GetPose();
    // A body that travelled 2 along x and ended at 10 is shown at 8.5 for a fraction of 0.25.
    _simulation.Show(*actor, {end.position - actor->Travel() * (1 - fraction), end.rotation});
}

}
