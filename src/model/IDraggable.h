#pragma once

#include "Prelude.h"
#include "model/CreatedObjectType.h"

namespace model {

class CreatedObject;

/// Something that the player can carry.
class IDraggable {
public:
    virtual ~IDraggable() = default;

    /// The holder picks it up, and holds it under `parent`.
    virtual void OnDragStart(SceneObject& parent) = 0;
    virtual void OnDragEnd() = 0;
    virtual SceneObject& GetDraggableTransform() = 0;
    virtual bool IsDragging() const = 0;
    virtual CreatedObjectType GetType() const = 0;
    /// The spawned object behind it, or null.
    virtual CreatedObject* GetObject() = 0;
};

}
