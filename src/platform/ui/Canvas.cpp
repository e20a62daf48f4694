/*
 * Ties a canvas to the screen: it registers with the Ui on creation, and derives its rectangle and
 * scale from the device's current size.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/Ui.h"

namespace platform {

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("sortOrder", &Canvas::SortOrder);
    schema.Field("camera", &Canvas::camera);
}

bool Canvas::IsShowing() const { return IsRunning() && (!camera || camera->IsDrawing()); }

Rect Canvas::PixelRect() const { return {Vec2(0), GetWorld().Get<Device>().ScreenSize()}; }

float Canvas::PixelsPerUnit() const {
    const Vec2 ratio = PixelRect().Size() / kLeastSize;
    // The smaller ratio keeps both least sizes on screen: 2560 by 1080 gives 2 and 1.5, hence 1.5.
    return std::min(ratio.x, ratio.y);
}

void Canvas::OnCreate() { GetWorld().Get<Ui>().Add(*this); }

}
