/*
 * Lists a visual with its world's renderer while it is enabled, and finds its outline.
 */
#include "platform/render/Visual.h"

#include "platform/render/Outline.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"

namespace platform {

void Visual::Describe(Schema<Visual>& schema) { schema.Field("color", &Visual::color); }

void Visual::OnEnable() { GetWorld().Get<Renderer>().Add(*this); }

void Visual::OnDisable() { GetWorld().Get<Renderer>().Remove(*this); }

const Outline* Visual::ShownOutline() const {
    // Only the outline found first counts: if it is not running or has no width, the result is
    // null.
    const Outline* outline = Object().GetComponentInParent<Outline>();
    return outline && outline->IsRunning() && outline->width > 0 ? outline : nullptr;
}

}
