#pragma once

#include <optional>

#include "platform/core/Bounds.h"
#include "platform/core/Color.h"
#include "platform/scene/SceneObject.h"

namespace platform {

/// Where and how one object of a canvas appears in this frame.
struct Placement {
    Ref<SceneObject> object;
    /// In the object's own space.
    Rect area;
    Transform toScreen;
    /// Differs from `toScreen` while a button dips under a finger: the picture shrinks, the target does not.
    Transform toPicture;
    Color tint;
    /// Screen pixels.
    std::optional<Rect> clip;
    /// Of its canvas.
    float pixelsPerUnit = 1;

    /// False once its object has been hidden or destroyed since the layout.
    bool IsLive() const { return object && object->IsActive(); }

    Vec2 ToScreen(Vec2 local) const { return toScreen.TransformPoint(Vec3(local, 0)); }
    Vec2 ToLocal(Vec2 screen) const { return toScreen.InverseTransformPoint(Vec3(screen, 0)); }
    bool Contains(Vec2 screen) const { return (!clip || clip->Contains(screen)) && area.Contains(ToLocal(screen)); }

    /// The upright box round it, unclipped.
    Rect ScreenRect() const {
        const Bounds box = Bounds{Vec3(area.min, 0), Vec3(area.max, 0)}.Transformed(toScreen.Matrix());
        return {box.min, box.max};
    }
};

}
