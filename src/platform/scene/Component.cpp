/*
 * Turns the switches of a component and its object into callbacks. Refresh compares what should
 * run with what does, and on a change calls OnEnable or OnDisable; Start, which comes later, joins
 * the phase lists and calls OnStart; Finish closes with OnDestroy. Each flag is set before its
 * callback, so that a callback may enter Refresh again.
 */
#include "platform/scene/Component.h"

#include "platform/scene/World.h"

namespace platform {
namespace {

constexpr std::array kPhases{Phase::PhysicsStep, Phase::Frame, Phase::LateFrame};

}

std::unique_ptr<Component> ComponentType::Create() const { return std::unique_ptr<Component>(_create()); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before creation only the flag changes, as Refresh would call OnCreate if the object is
    // active.
    if (_created) Refresh();
}

void Component::Destroy() { GetWorld()._doomedComponents.emplace_back(this); }

bool Component::Call(TypeSchema::CallKind kind, std::string_view name) {
    return _type->GetSchema().Call(dynamic_cast<void*>(this), kind, name);
}

float Component::DeltaTime() const { return GetWorld().Time().Delta(); }

Random& Component::GetRandom() const { return GetWorld().GetRandom(); }

void Component::WatchTransform(bool watch) {
    if (_watchesTransform == watch) return;
    _watchesTransform = watch;
    if (watch) {
        _object->_watchers.push_back(this);
    } else {
        std::erase(_object->_watchers, this);
    }
    _object->CountWatchers(watch ? 1 : -1);
}

void Component::Refresh() {
    if (!_created && !_destroyed && _object->IsActive()) {
        _created = true;
        _object->Guard([this] { OnCreate(); });
    }
    const bool shouldRun = IsCreated() && _enabled && _object->IsActive();
    if (_running == shouldRun) return;
    _running = shouldRun;
    if (_running) {
        // The first time it only queues, and Start joins the phases; once started, it joins them
        // at once.
        if (_started) {
            EnterPhases();
        } else {
            GetWorld()._unstarted.emplace_back(this);
        }
        _object->Guard([this] { OnEnable(); });
    } else {
        for (const Phase phase : kPhases) GetWorld().ListOf(phase).Remove(*this);
        _object->Guard([this] { OnDisable(); });
    }
}

void Component::Start() {
    // Enabled, disabled and enabled again before its start, a component is queued twice; the
    // second call ends here.
    if (_started || !_running) return;
    _started = true;
    EnterPhases();
    _object->Guard([this] { OnStart(); });
}

void Component::RunPhase(Phase phase) {
    try {
        switch (phase) {
            case Phase::PhysicsStep: return OnPhysicsStep();
            case Phase::Frame: return OnFrame();
            case Phase::LateFrame: return OnLateFrame();
        }
    } catch (const std::exception& error) {
        _object->LogFailure(error);
    }
}

void Component::EnterPhases() {
    for (const Phase phase : kPhases) {
        if (_phaseSlots[static_cast<size_t>(phase)] != kSkipped) GetWorld().ListOf(phase).Add(*this);
    }
}

void Component::SkipPhase(Phase phase) {
    GetWorld().ListOf(phase).Remove(*this);
    // Remove sets a listed slot to kNotListed, so the mark must come after it.
    _phaseSlots[static_cast<size_t>(phase)] = kSkipped;
}

void Component::Finish() {
    if (_destroyed) return;
    // Set first, this makes Refresh stop a running component, and keeps it from creating one that
    // never woke.
    _destroyed = true;
    Refresh();
    if (_created) _object->Guard([this] { OnDestroy(); });
    WatchTransform(false);
}

}
