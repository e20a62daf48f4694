#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/layout/Appearance.h"

namespace platform {

class Text;

/// A key cap that is seen only at a desk. A blank label takes the first key of the `KeyBinding` above it.
class KeyHint final : public BuiltInComponent, public AppearanceSource {
public:
    static void Describe(Schema<KeyHint>& schema);

    Appearance GetAppearance() const override;

private:
    void OnCreate() override;

    Ref<Text> label;
};

}
