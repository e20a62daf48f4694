#pragma once

#include <span>

#include "platform/assets/Content.h"
#include "platform/core/Event.h"
#include "platform/scene/SceneObject.h"

namespace platform {

/// The objects that one component's fields may name: those of the scene or template being built.
///
/// A reference is "." for its own object, ".." for the parent, or a path (see SceneObject::MatchesPath).
/// Of several objects that match, the one that is fewest steps up the tree away is meant; a tie is an error.
class ReferenceScope {
public:
    ReferenceScope(std::span<SceneObject* const> objects, SceneObject& owner) : _objects(objects), _owner(owner) {}

    /// `place` is where an error points.
    SceneObject& Resolve(std::string_view path, const Node& place) const;

private:
    int StepsUpTo(const SceneObject& candidate) const;

    std::span<SceneObject* const> _objects;
    SceneObject& _owner;
};

SceneObject& ReadObject(const Node& node, const Reading& reading);
/// Where a field takes components of any class, each is written "Path:Class", or "Class" for the own object's.
Component& ReadComponent(const Node& node, const Reading& reading);

/// A reference to an object, or to a component by its object; `~` for none.
template <class T>
void Read(const Node& node, Ref<T>& reference, const Reading& reading) {
    reference = nullptr;
    if (node.IsNull()) return;
    if constexpr (std::same_as<T, SceneObject>) {
        reference = ReadObject(node, reading);
    } else if constexpr (std::same_as<T, Component>) {
        reference = static_cast<T&>(ReadComponent(node, reading));
    } else {
        reference = ReadObject(node, reading).GetComponent<T>();
        if (!reference) node.FailExpecting("an object with a " + TypeName(typeid(T)));
    }
}

/// Binds an event to a list of "Path:Action", or "Action" alone for the component's own object.
/// Every object also has the actions Activate, Deactivate and Destroy.
void Read(const Node& node, Event<>& event, const Reading& reading);

}
