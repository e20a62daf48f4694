/*
 * Waits a moment after the start and then enables the outline.
 */
#include "services/promotion/OutlineOn.h"

#include "platform/render/Outline.h"

namespace services {
namespace {

constexpr float kDelaySeconds = 1;

}

void OutlineOn::Describe(Schema<OutlineOn>& schema) { schema.Needs<Outline>(); }

void OutlineOn::OnStart() {
    // Must come before SwitchOnSoon, which uses the outline after its delay.
    _outlineEffect = Require<Outline>();
    SwitchOnSoon();
}

Routine OutlineOn::SwitchOnSoon() {
    co_await Seconds(kDelaySeconds);
    _outlineEffect->SetEnabled(true);
}

}
