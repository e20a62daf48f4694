#include "utilities/ui/FpsText.h"

#include "platform/ui/widgets/Text.h"

namespace utilities {
namespace {

constexpr float kNewFrameWeight = 0.005F;

}

void FpsText::Describe(Schema<FpsText>& schema) { schema.Needs<Text>(); }

void FpsText::OnStart() { _fpsText = Require<Text>(); }

void FpsText::OnFrame() {
    deltaTime += (DeltaTime() - deltaTime) * kNewFrameWeight;
    // Until a frame has taken any time, the rate would read as infinite.
    if (deltaTime > 0) _fpsText->SetText(fmt::format("{:.0f} FPS", 1 / deltaTime));
}

}
