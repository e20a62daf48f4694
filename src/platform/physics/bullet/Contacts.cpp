#include "platform/physics/bullet/Contacts.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <utility>

#include "platform/physics/Collision.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/bullet/Actor.h"
#include "platform/physics/bullet/Messages.h"

namespace platform::bullet {
namespace {

constexpr float kSlidingSpeed = 0.1F;
/// A contact that is back within this many steps has not ended: a body that is resized loses its points for a moment.
constexpr uint64_t kStepsOfGrace = 5;
constexpr uint64_t kStepsBetweenSweeps = 64;
/// An agent's push clears a free body out of it within a few steps. A body still this deep inside an agent that has
/// stood still for this long is held in it by other immovable things.
constexpr float kWedgedDepth = 0.02F;
constexpr uint64_t kStepsBeforeLettingOut = 25;
constexpr float kStillSlack = 0.01F;
/// A body this near the level touches it. An agent's push more than 135 degrees from the way that the level pushes it
/// back, head on or aslant into a wall, presses it into the level; one up a ramp leaves it a way out.
constexpr float kTouching = 0.01F;
constexpr float kPressingIn = -0.7F;
/// How much a bone's contacts resist its rolling and spinning: a lever, in units of length at its model's size, which
/// grows with a ragdoll that is grown, as the lever of its weight about its contacts does. Without it, a dead body
/// whose bones are round or thin where they touch, as a head, or a shield that lies on its rim, rolls on for seconds.
/// Left at its model's size, an Ember grown 2.6 times that came to lie on its back, propped on its wings and horns,
/// toppled off them for two seconds and rolled on until 5.5 s after its death; resisted as grown, it lay so at 3 s.
constexpr float kBoneRollingFriction = 0.03F;

bool IsSliding(const btManifoldPoint& point, const btRigidBody& a, const btRigidBody& b) {
    const btVector3 velocity = a.getVelocityInLocalPoint(point.getPositionWorldOnA() - a.getCenterOfMassPosition()) -
                               b.getVelocityInLocalPoint(point.getPositionWorldOnB() - b.getCenterOfMassPosition());
    return velocity.cross(point.m_normalWorldOnB).length2() > kSlidingSpeed * kSlidingSpeed;
}

/// The way that a contact pushes the actor, when the actor is one of its two.
btVector3 PushOn(const Actor& actor, const btPersistentManifold& manifold, const btManifoldPoint& point) {
    return &Actor::Of(*manifold.getBody0()) == &actor ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
}

}

void Contacts::Prepare(btDispatcher& dispatcher) {
    ++_step;
    _heldBack.clear();
    _pushedByAgents.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        Actor& a = Actor::Of(*manifold.getBody0());
        Actor& b = Actor::Of(*manifold.getBody1());
        // Bullet keeps one manifold for each pair of parts.
        Collider& first = *a.GetHull().PartAt(manifold.getContactPoint(0).m_index0).collider;
        Collider& second = *b.GetHull().PartAt(manifold.getContactPoint(0).m_index1).collider;
        if (a.Carries(b) || b.Carries(a)) {
            manifold.clearManifold();  // left from before the ride began
            continue;
        }

        const float resting = first.Material().FrictionAgainst(second.Material(), false);
        const float sliding = first.Material().FrictionAgainst(second.Material(), true);
        const float bounciness = first.Material().BouncinessAgainst(second.Material());
        const bool isOfBone = a.GetRole() == Role::Bone || b.GetRole() == Role::Bone;
        const float rolling =
            isOfBone ? kBoneRollingFriction * std::max({a.RagdollScale(), b.RagdollScale(), 1.0F}) : 0;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            btManifoldPoint& point = manifold.getContactPoint(p);
            point.m_combinedFriction =
                resting != sliding && IsSliding(point, a.Native(), b.Native()) ? sliding : resting;
            point.m_combinedRestitution = bounciness;
            if (isOfBone) {
                point.m_combinedRollingFriction = rolling;
                point.m_combinedSpinningFriction = rolling;
            }
        }
        Note(first, second);
        NoteHold(manifold, a, b, PairKey(first, second));
    }
    std::ranges::sort(_heldBack, {}, &Hold::body);
    for (const Pushed& pair : _pushedByAgents) {
        // Pressed in from all sides, a body wedged among still agents and frozen things would never move again,
        // whatever pushed it; and one that an agent drives against the level goes into the level, since neither of
        // the two can give way. The agent lets it through until it is out.
        if (IsWedged(pair) || IsPressedIn(pair)) pair.manifold->clearManifold();
    }
    std::erase_if(_wedges, [this](const auto& wedge) { return wedge.second.seen != _step; });
    std::erase_if(_pressedIn, [this](const auto& pressed) { return pressed.second != _step; });
    if (_step % kStepsBetweenSweeps == 0) {
        std::erase_if(_lastSeen, [this](const auto& pair) { return pair.second + kStepsOfGrace < _step; });
    }
}

void Contacts::NoteHold(btPersistentManifold& manifold, const Actor& a, const Actor& b, uint64_t pair) {
    const bool isAgentA = a.GetRole() == Role::Agent;
    const bool isAgentB = b.GetRole() == Role::Agent;
    if (isAgentA || isAgentB) {
        const Actor& other = isAgentA ? b : a;
        if (other.IsMovable()) _pushedByAgents.push_back({&manifold, isAgentA ? &a : &b, &other, pair});
        return;
    }
    if (a.IsMovable() == b.IsMovable()) return;
    const Actor& body = a.IsMovable() ? a : b;
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
        const btManifoldPoint& point = manifold.getContactPoint(p);
        if (point.getDistance() < kTouching) _heldBack.push_back({&body, PushOn(body, manifold, point)});
    }
}

float Contacts::Deepest(const btPersistentManifold& manifold) {
    float deepest = 0;
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
        deepest = std::max(deepest, -manifold.getContactPoint(p).getDistance());
    }
    return deepest;
}

bool Contacts::IsPressedIn(const Pushed& pair) {
    const btPersistentManifold& manifold = *pair.manifold;
    const auto found = _pressedIn.find(pair.key);
    if (found != _pressedIn.end() && Deepest(manifold) >= kWedgedDepth) {
        found->second = _step;
        return true;
    }
    const auto [from, to] = std::ranges::equal_range(_heldBack, pair.body, {}, &Hold::body);
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
        const btManifoldPoint& point = manifold.getContactPoint(p);
        if (point.getDistance() >= 0) continue;
        const btVector3 push = PushOn(*pair.body, manifold, point);
        for (auto hold = from; hold != to; ++hold) {
            if (push.dot(hold->push) < kPressingIn) {
                _pressedIn.insert_or_assign(pair.key, _step);
                return true;
            }
        }
    }
    return false;
}

bool Contacts::IsWedged(const Pushed& pair) {
    const float deepest = Deepest(*pair.manifold);
    const auto found = _wedges.find(pair.key);
    if (deepest < kWedgedDepth) {
        // Another manifold of the same pair may have been deep in this step.
        if (found != _wedges.end() && found->second.seen != _step) _wedges.erase(found);
        return false;
    }
    const Vec3 position = pair.agent->GetPose().position;
    if (found == _wedges.end() || !IsNear(found->second.agentPosition, position, kStillSlack)) {
        _wedges.insert_or_assign(pair.key, Wedge{position, _step, _step});
        return false;
    }
    found->second.seen = _step;
    return found->second.since + kStepsBeforeLettingOut <= _step;
}

void Contacts::Deliver() {
    for (const auto& [first, second] : std::exchange(_begun, {})) {
        if (!first || !second || !first->IsRunning() || !second->IsRunning()) continue;
        for (const Collision& collision : {Collision{*first, *second}, Collision{*second, *first}}) {
            Send(collision.own, [&](Component& component) { component.OnCollisionEnter(collision); });
        }
    }
}

void Contacts::Note(Collider& first, Collider& second) {
    const auto [entry, isNew] = _lastSeen.try_emplace(PairKey(first, second), _step);
    if (isNew || entry->second + kStepsOfGrace < _step) _begun.emplace_back(first, second);
    entry->second = _step;
}

}
