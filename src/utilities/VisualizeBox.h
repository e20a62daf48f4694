#pragma once

#include <span>

#include "Prelude.h"

namespace platform {
class DebugLines;
}

namespace utilities {

/// Shows designers a turned box, such as the reach of an attack, as twelve debug lines.
class VisualizeBox {
public:
    /// The lines last `Duration` seconds.
    static void DisplayBox(DebugLines& lines, const Vec3& center, const Vec3& HalfExtend, const Quat& rotation,
                           float Duration = 0);

    /// Turns the points in place about `Around`, by Euler angles, and returns them.
    static std::span<Vec3> RotateObject(std::span<Vec3> ObjToRotate, const Vec3& DegreesToRotate, const Vec3& Around);
};

}
