/*
 * Turns the hue of the text a little each frame.
 */
#include "services/promotion/TextColorAnimation.h"

#include "platform/core/Hsv.h"
#include "platform/ui/widgets/Text.h"

namespace services {
namespace {

// A quarter turn a second brings the colour round in four seconds.
constexpr float kTurnsPerSecond = 0.25F;

}

void TextColorAnimation::Describe(Schema<TextColorAnimation>& schema) { schema.Needs<Text>(); }

void TextColorAnimation::OnCreate() { _text = Require<Text>(); }

void TextColorAnimation::OnFrame() {
    // The hue is read back from the current tint, so no total is kept here.
    Hsv color = ToHsv(_text->Tint);
    color.hue += DeltaTime() * kTurnsPerSecond;
    _text->Tint = ToColor(color);
}

}
