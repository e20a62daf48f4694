#pragma once

#include "Prelude.h"

namespace platform {
class Text;
}

namespace utilities {

/// Shows the frame rate in the text beside it. The figure starts high, and settles over a few hundred frames.
class FpsText final : public Component {
public:
    static void Describe(Schema<FpsText>& schema);

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Text> _fpsText;
    float deltaTime = 0;  // seconds a frame, smoothed
};

}
