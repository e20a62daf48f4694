#pragma once

#include <array>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/References.h"
#include "platform/scene/SceneObject.h"

namespace platform {

class Collider;
class Collider2D;
class Random;
struct Collision;

/// The callbacks that come round again and again.
enum class Phase { PhysicsStep, Frame, LateFrame };
constexpr size_t kPhaseCount = 3;

/// A behaviour on a scene object. Its class needs a default constructor, and does its work from `OnCreate` on.
class Component : public WorldMember {
public:
    SceneObject& Object() const { return *_object; }
    const ComponentType& Type() const { return *_type; }

    /// Its own switch, whatever its object's.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` to `OnDisable`: it is enabled, and its object is active.
    bool IsRunning() const { return _running; }
    /// True from `OnCreate` to `OnDestroy`.
    bool IsCreated() const { return _created && !_destroyed; }
    /// Removes this component from its object at the end of the frame.
    void Destroy();

    template <class T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }

    template <class T>
    T& Require() const {
        return _object->Require<T>();
    }

    /// This component as a base class or interface, or null.
    template <class T>
    T* As() {
        return _type->Cast<T>(*this);
    }

    /// Runs one of the actions or commands that its class describes. False if there is none of that name.
    bool Call(TypeSchema::CallKind kind, std::string_view name);

    // Sent by the engine's systems to every created component of an object, disabled ones too.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Sent every frame while debug lines are shown.
    virtual void OnDrawDebug() {}

protected:
    /// Seconds of game time in this frame, or in this physics step.
    float DeltaTime() const;
    Random& GetRandom() const;

    /// While on, `OnTransformChanged` follows every move of the object or of one above it.
    void WatchTransform(bool watch);

private:
    friend class ObjectBuilder;
    friend class PhaseList;
    friend class SceneObject;
    friend class World;

    /// Once, when its object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first frame or physics step.
    virtual void OnStart() {}
    // A component that does not override one of these three leaves that phase at its first call.
    virtual void OnPhysicsStep() { SkipPhase(Phase::PhysicsStep); }
    virtual void OnFrame() { SkipPhase(Phase::Frame); }
    virtual void OnLateFrame() { SkipPhase(Phase::LateFrame); }
    virtual void OnDisable() {}
    /// Once, if it was created. Everything destroyed along with it can still be reached.
    virtual void OnDestroy() {}
    /// Comes in the middle of the move: note it, and change nothing in the scene.
    virtual void OnTransformChanged() {}
    virtual bool IsBuiltIn() const { return false; }

    /// Brings the callbacks in line with the switches. Safe to repeat, and to enter again from a callback.
    void Refresh();
    void Start();
    void RunPhase(Phase phase);
    void EnterPhases();
    void SkipPhase(Phase phase);
    void Finish();

    static constexpr int kNotListed = -1;
    static constexpr int kSkipped = -2;

    SceneObject* _object = nullptr;
    const ComponentType* _type = nullptr;
    std::array<int, kPhaseCount> _phaseSlots{kNotListed, kNotListed, kNotListed};
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _destroyed = false;
    bool _watchesTransform = false;
};

/// A component of the engine itself. Of components that wake together these go first,
/// so that the game's `OnCreate` finds bodies, cameras and widgets ready.
class BuiltInComponent : public Component {
private:
    bool IsBuiltIn() const final { return true; }
};

}
