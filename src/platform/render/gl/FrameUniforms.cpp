/*
 * Gathers what the shaders need to know about light and view into one uniform block. Each setter
 * fills its own fields, and nothing reaches the graphics card until Upload sends the whole block.
 * Neither setter touches the shadow fields, which keep what was last put there.
 */
#include "platform/render/gl/FrameUniforms.h"

#include "platform/render/Scenery.h"
#include "platform/render/View.h"

namespace platform::gl {
namespace {

// Squares the colour, the inverse of the square root in toDisplay: 0.5 becomes 0.25.
Vec4 Linear(Color color) { return color.ToVec4() * color.ToVec4(); }

}

void FrameUniforms::SetLight(const Scenery& scenery) {
    const Daylight& daylight = scenery.daylight;
    block.toSun = Vec4(FromEuler(Vec3(-daylight.sunHeight, daylight.sunHeading, 0)) * kForward, 0);
    block.sunLight = Linear(daylight.sun);
    block.skyLight = Linear(daylight.skyLight);
    block.groundLight = Linear(daylight.groundLight);
    block.zenith = Linear(daylight.zenith);
    block.horizon = Linear(daylight.horizon);
    block.cloud = Vec4(Vec3(Linear(daylight.cloud)), daylight.cloudCover);
    block.haze = Vec2(daylight.hazeStart, 1 / daylight.hazeDistance);
    block.time = Vec4(scenery.time);
}

void FrameUniforms::SetView(const View& view, Vec2 pictureSize) {
    const Vec2 halfExtent = view.HalfExtent();
    block.worldToClip = view.WorldToClip();
    block.eye = Vec4(view.eye, 1);
    block.viewRight = Vec4(view.rotation * kRight * halfExtent.x, 0);
    block.viewUp = Vec4(view.rotation * kUp * halfExtent.y, 0);
    block.viewForward = Vec4(view.rotation * kForward, 0);
    block.lens = Vec4(halfExtent, view.nearPlane, view.farPlane);
    block.pixel = 1.0F / pictureSize;
}

void FrameUniforms::Upload() const {
    // A shader's uniform block reads binding 0 unless told otherwise.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _buffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

}
