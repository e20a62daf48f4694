#pragma once

#include <optional>
#include <vector>

#include "platform/ui/desk/DeskFingers.h"
#include "platform/ui/layout/Placements.h"
#include "platform/ui/pointer/PointerRouter.h"
#include "platform/ui/text/Fonts.h"
#include "platform/ui/text/GlyphAtlas.h"

namespace platform {

class Canvas;
class DrawList;
class Text;

/// Lays out the canvases, gives their controls the fingers, and draws them.
class Ui {
public:
    explicit Ui(Input& input) : _input(input), _router(_placements), _deskFingers(input, _placements, _router) {}

    // Its share of a frame, in this order.
    void RoutePointers();
    void LayOut();
    void Draw(DrawList& list);

    /// Where the object was at the last layout; null if it was not shown. Good until the next layout.
    const Placement* LastPlacement(const SceneObject& object) const { return _placements.Find(object); }
    /// Whether a screen point lies in the object's rectangle, as last laid out.
    bool Contains(const SceneObject& object, Vec2 point) const;

    // These three lay out afresh: they are for questions between frames.
    /// The object that a finger at this screen point would land on, or null.
    SceneObject* ControlAt(Vec2 point);
    /// In screen pixels, less what a scroll view clips. None if the object is not shown.
    std::optional<Rect> ScreenRectOf(const SceneObject& object);
    /// The texts on show that spill out of their rectangles.
    std::vector<const Text*> OverflowingTexts();

    void Add(Canvas& canvas);
    const Fonts& GetFonts() const { return _fonts; }

private:
    void Route(const Finger& finger);

    Input& _input;
    std::vector<Ref<Canvas>> _canvases;
    Placements _placements;
    PointerRouter _router;
    DeskFingers _deskFingers;
    Fonts _fonts;
    GlyphAtlas _atlas;
};

}
