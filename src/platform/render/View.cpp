/*
 * Turns a point of view into a clip matrix, and a clip matrix into six planes that spheres are
 * tested against. The planes face inwards and have unit normals, so the dot product with a point
 * is its signed distance, positive inside. Both sphere tests rely on that.
 */
#include "platform/render/View.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {

Mat4 View::WorldToClip() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane) *
           glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -eye);
}

Vec2 View::HalfExtent() const { return Vec2(aspect, 1) * std::tan(glm::radians(fieldOfView) / 2); }

Frustum::Frustum(const Mat4& worldToClip, Vec4 window) {
    // Transposed, the matrix gives up its rows by index. A point is right of the window's left
    // edge when x >= left * w, which is row 0 minus left times row 3.
    const Mat4 rows = glm::transpose(worldToClip);
    _planes = {rows[0] - rows[3] * window.x,
               rows[3] * window.z - rows[0],
               rows[1] - rows[3] * window.y,
               rows[3] * window.w - rows[1],
               rows[3] + rows[2],
               rows[3] - rows[2]};
    for (Vec4& plane : _planes) plane /= glm::length(Vec3(plane));
}

bool Frustum::Touches(Vec3 centre, float radius) const {
    return std::ranges::all_of(_planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(centre, 1)) >= -radius; });
}

bool Frustum::MayTouchSwept(Vec3 centre, float radius, Vec3 direction) const {
    // Narrows down the stretch of its way on which it is inside every plane.
    float enters = 0;
    float leaves = kInfinity;
    for (const Vec4 plane : _planes) {
        const float inside = glm::dot(plane, Vec4(centre, 1)) + radius;
        const float inwards = glm::dot(Vec3(plane), direction);
        if (inside < 0 && inwards <= 0) return false;
        // A sphere 3 outside a plane that nears it by 0.5 per unit of direction enters after 6.
        if (inwards > 0) enters = std::max(enters, -inside / inwards);
        if (inwards < 0) leaves = std::min(leaves, -inside / inwards);
    }
    return enters <= leaves;
}

}
