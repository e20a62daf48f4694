#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/pointer/Pointer.h"

namespace platform {

/// Lets a scene bind actions to a control's pointer events.
class PointerEvents final : public BuiltInComponent, public PointerHandler {
public:
    static void Describe(Schema<PointerEvents>& schema) {
        schema.Field("onDown", &PointerEvents::OnDown);
        schema.Field("onUp", &PointerEvents::OnUp);
        schema.Field("onClick", &PointerEvents::OnClick);
    }

    Event<> OnDown;
    Event<> OnUp;
    Event<> OnClick;

    void OnPointerDown(const PointerEvent&) override { OnDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { OnUp.Raise(); }
    void OnPointerClick(const PointerEvent&) override { OnClick.Raise(); }
};

}
