#pragma once

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/ui/layout/Placements.h"

namespace platform {

/// Whether an enabled component of the object implements `Handler`.
template <class Handler>
bool Handles(const SceneObject& object) {
    return object.GetComponent<Handler>() != nullptr &&
           std::ranges::any_of(object.GetComponents<Component>(), [](Component* component) {
               return component->IsEnabled() && component->As<Handler>() != nullptr;
           });
}

/// The topmost control, or image that blocks pointers, at a screen point. Other pictures and texts let fingers through.
SceneObject* HitTest(const Placements& placements, Vec2 point);

}
