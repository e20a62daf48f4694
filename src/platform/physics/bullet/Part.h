#pragma once

#include <memory>
#include <optional>

#include "platform/physics/bullet/Pose.h"

class btConvexShape;

namespace platform {
class Collider;
}

namespace platform::bullet {

/// A collider's shape at its object's present scale, and where its centre stands.
struct Part {
    /// In world space. Nothing, if the object has no usable placement.
    static std::optional<Part> Of(Collider& collider);

    Collider* collider;
    std::shared_ptr<btConvexShape> shape;  // a change of size makes a new one: scaling a shape to 0 ruins it for good
    Pose pose;
    /// Kept with the part, as its shape is: the collider may be destroyed before the hull is fitted again.
    bool isWeightless = false;
};

}
