#pragma once

#include "Prelude.h"
#include "platform/ui/widgets/Button.h"

namespace player {

/// The buttons with which the player takes a creature over, strikes with it and lets it go.
class EntityController_UI final : public Component {
public:
    static void Describe(Schema<EntityController_UI>& schema) {
        schema.Field("GetControlButton", &EntityController_UI::GetControlButton).Required();
        schema.Field("ControlledEntityAttackButton", &EntityController_UI::ControlledEntityAttackButton).Required();
        schema.Field("CancelControlButton", &EntityController_UI::CancelControlButton).Required();
    }

    Ref<Button> GetControlButton;
    Ref<Button> ControlledEntityAttackButton;
    Ref<Button> CancelControlButton;
};

}
