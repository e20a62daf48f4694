#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/render/FrameCost.h"
#include "platform/render/gl/FlatDrawer.h"
#include "platform/render/gl/FrameUniforms.h"
#include "platform/render/gl/Occlusion.h"
#include "platform/render/gl/Program.h"
#include "platform/render/gl/ShadowMaps.h"
#include "platform/render/gl/SolidDrawer.h"
#include "platform/render/gl/Target.h"

namespace platform {
struct RenderTexture;
}

namespace platform::gl {

struct Sight;

/// Paints views of the scenery, and the draw list over them. Lives and works in the current context.
class Painter {
public:
    enum class Backdrop {
        Sky,
        Clear,
        Kept,  // an overlay: drawn in front of the last view, and in its shadows.
    };

    /// Rough is for a software renderer in a hurry: coarser curves, and shadows with harder edges.
    enum class Quality { Fine, Rough };

    struct Options {
        Backdrop backdrop = Backdrop::Sky;
        Quality quality = Quality::Fine;
        bool occlusion = false;
        float shadowRadius = 17;
        Vec4 window{-1, -1, 1, 1};  // the part of the picture that is needed
        /// The pictures that screens may show. A screen whose picture is not here is left out.
        const std::map<const RenderTexture*, Target>* screens = nullptr;
    };

    Painter();

    /// Whether the processor does the graphics card's work.
    bool IsSoftware() const { return _isSoftware; }

    void Paint(const Scenery& scenery, const View& view, const Target& target, const Options& options);
    void Paint(const DrawList& list, Vec2 screenSize, const Target& target);
    /// What was painted since the last call.
    FrameCost EndFrame();

private:
    void PaintLit(const Sight& sight);
    void PaintUnlit(const Sight& sight, const Options& options);
    void PaintSky();
    void PaintOutlines(const Sight& sight);
    void PaintSeeThrough(const Sight& sight, const View& view);
    void DrawLit(std::span<const SolidDrawer::Item> items);
    void HandOver() const;
    const Program& LitProgram(bool patterned);

    bool _isSoftware;
    FrameCost _cost;
    FrameUniforms _uniforms;
    SolidDrawer _solids{_cost};
    FlatDrawer _flats{_cost};
    ShadowMaps _shadows;
    Occlusion _occlusion;
    Quality _quality = Quality::Fine;                  // of the view being painted
    std::map<std::pair<Quality, bool>, Program> _lit;  // those needed so far, by quality and whether patterned
    Program _outline;
    Program _screen;
    Program _sky;
    TextureName _patterns;
    TextureName _clouds;
    VertexArray _noVertices;
};

}
