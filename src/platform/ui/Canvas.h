#pragma once

#include "platform/core/Bounds.h"
#include "platform/scene/Component.h"

namespace platform {

class Camera;

/// The root of a tree of widgets that is drawn over the whole screen, wherever in the world its object stands.
/// Sizes below it are in canvas units, of which the screen always holds at least 1280 by 720.
class Canvas final : public BuiltInComponent {
public:
    static constexpr Vec2 kLeastSize{1280, 720};

    static void Describe(Schema<Canvas>& schema);

    /// A higher one is drawn later and touched first. Of equals, the one created later is on top.
    int SortOrder = 0;

    /// It runs, and its camera, if it has one, is drawing.
    bool IsShowing() const;
    Rect PixelRect() const;
    float PixelsPerUnit() const;

private:
    void OnCreate() override;

    Ref<Camera> camera;
};

}
