/*
 * Late in each frame, sets the slider to the controlled creature's current health as a share of
 * the health it started with.
 */
#include "player/possession/ControlledHealthBar.h"

#include "creatures/health/CreatedObjectHealth.h"
#include "model/CreatedObject.h"
#include "platform/ui/widgets/Slider.h"
#include "player/possession/EntityController.h"

namespace player {

void ControlledHealthBar::Describe(Schema<ControlledHealthBar>& schema) {
    schema.Field("controller", &ControlledHealthBar::controller).Required();
    schema.Needs<Slider>();
}

void ControlledHealthBar::OnLateFrame() {
    const model::CreatedObject* creature = controller->ControlledEntity();
    // With no creature under control, or a dead one, the slider keeps the last value it was given.
    if (creature == nullptr || creature->Health->IsDead()) return;
    Require<Slider>().SetValue(creature->Health->CurrentHealth() / creature->Health->StartHealth());
}

}
