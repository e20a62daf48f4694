#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/layout/Appearance.h"

namespace platform {

/// Fades its object and all below it. Controls take fingers however faint they are.
class CanvasGroup final : public BuiltInComponent, public AppearanceSource {
public:
    static void Describe(Schema<CanvasGroup>& schema) {
        schema.Field("alpha", &CanvasGroup::Alpha).AtLeast(0).AtMost(1);
    }

    float Alpha = 1;

    Appearance GetAppearance() const override { return {.tint = kWhite.WithAlpha(Alpha)}; }
};

}
