#pragma once

#include "Prelude.h"

namespace platform {
class Text;
}

namespace services {

/// Runs its object's text through the colours of the rainbow. A grey text has no hue to turn.
class TextColorAnimation final : public Component {
public:
    static void Describe(Schema<TextColorAnimation>& schema);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Text> _text;
};

}
