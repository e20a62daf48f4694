/*
 * Builds a frame in stages: first the textures that screens in the scene show, then the main view,
 * then the overlay views, and last the flat draw list. A fine picture is painted multisampled and
 * resolved into the plain frame before the draw list goes on. Showing copies that frame to the
 * window, while capturing reads it back. Targets are kept between frames and made anew when their
 * size changes.
 */
#include "platform/render/gl/Compositor.h"

#include <algorithm>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace platform::gl {
namespace {

constexpr int kSamples = 4;

// The sample count is not compared, so each slot must be asked for with the same count every time.
// A change of size destroys the old target, and references to it with it.
const Target& Sized(std::optional<Target>& target, glm::ivec2 size, int samples) {
    if (!target || target->Size() != size) target.emplace(size, samples);
    return *target;
}

/// Where a view sees the screens that show a texture: x and y from -1 to 1 across the picture, z in units ahead.
Bounds WindowOf(const RenderTexture& texture, const Scenery& scenery, const View& view) {
    const Mat4 worldToClip = view.WorldToClip();
    const Frustum frustum(worldToClip);
    Bounds covered;
    for (const Solid& solid : scenery.solids) {
        if (solid.screen != &texture || !view.layers.Contains(solid.layer) ||
            !frustum.Touches(solid.centre, solid.radius))
            continue;
        const Bounds& box = solid.mesh->LocalBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of the index choose min or max on each axis: corner 5, binary 101, takes
            // max x, min y and max z.
            const Vec3 local = glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
            const Vec4 clip = worldToClip * solid.toWorld * Vec4(local, 1);
            // Dividing by w means nothing for a corner behind the eye, so the whole picture counts
            // as covered. The depth of 0 then leaves the near plane where it was.
            if (clip.w < view.nearPlane) return {Vec3(-1, -1, 0), Vec3(1, 1, 0)};
            covered.Include(Vec3(Vec2(clip) / clip.w, clip.w));
        }
    }
    return covered;
}

}

FrameCost Compositor::Show(const Shot& shot, const DrawList& overlay, PixelRect viewport) {
    const Target& frame = Compose(shot, overlay, {viewport.width, viewport.height}, !_painter.IsSoftware());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.Name());
    glClearColor(0, 0, 0, 1);
    // Clears the whole window, so whatever lies outside the viewport is black.
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, viewport.width, viewport.height, viewport.x, viewport.y, viewport.x + viewport.width,
                      viewport.y + viewport.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return _painter.EndFrame();
}

FrameCost Compositor::Capture(const Shot& shot, const DrawList& overlay, Bitmap& picture) {
    picture = Compose(shot, overlay, shot.screenSize, true).Read();
    return _painter.EndFrame();
}

Bitmap Compositor::Photograph(const Scenery& scenery, const View& view, glm::ivec2 size,
                              const Painter::Options& options) {
    // These targets live only for this call, so the kept frame and its size are untouched.
    const Target multisampled(size, kSamples);
    const Target plain(size, 1);
    _painter.Paint(scenery, view, multisampled, options);
    multisampled.CopyTo(plain, GL_COLOR_BUFFER_BIT);
    return plain.Read();
}

const Target& Compositor::Compose(const Shot& shot, const DrawList& overlay, glm::ivec2 size, bool fine) {
    const Target& frame = Sized(_frame, size, 1);
    if (shot.view) {
        // The screens must be painted before the main view, which is handed them to show.
        PaintScreens(shot);
        const Target& target = fine ? Sized(_multisampled, size, kSamples) : frame;
        const auto quality = fine ? Painter::Quality::Fine : Painter::Quality::Rough;
        _painter.Paint(shot.scenery, *shot.view, target, {.quality = quality, .occlusion = fine, .screens = &_screens});
        for (const View& view : shot.overlays)
            _painter.Paint(shot.scenery, view, target, {.backdrop = Painter::Backdrop::Kept, .quality = quality});
        if (fine) target.CopyTo(frame, GL_COLOR_BUFFER_BIT);
    } else {
        frame.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    _painter.Paint(overlay, shot.screenSize, frame);
    return frame;
}

void Compositor::PaintScreens(const Shot& shot) {
    // A target goes when its texture has no view this frame or has changed size. Without this,
    // try_emplace below would find the old one and keep its old size.
    std::erase_if(_screens, [&](const auto& screen) {
        return std::ranges::none_of(shot.textureViews, [&](const auto& entry) {
            return entry.first == screen.first &&
                   screen.second.Size() == glm::ivec2(entry.first->width, entry.first->height);
        });
    });
    for (auto [texture, view] : shot.textureViews) {
        // The box's z is the distance ahead of the main view. Its nearest point becomes the near
        // plane, held to half the far plane so that near stays below far: a screen 6 ahead gives
        // 6. The view is a copy, so the shot keeps its own.
        const Bounds seen = WindowOf(*texture, shot.scenery, *shot.view);
        const Rect window = Rect{seen.min, seen.max}.Intersection({Vec2(-1), Vec2(1)});
        // A screen out of sight is not painted, and keeps its last picture if it has one.
        if (window.IsEmpty()) continue;
        // A window shows only what lies beyond it.
        view.nearPlane = std::max(view.nearPlane, std::min(seen.min.z, view.farPlane / 2));
        const Target& target =
            _screens.try_emplace(texture, glm::ivec2(texture->width, texture->height), 1).first->second;
        _painter.Paint(shot.scenery, view, target,
                       {.quality = Painter::Quality::Rough, .window = Vec4(window.min, window.max)});
    }
}

}
