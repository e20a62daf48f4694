/*
 * Builds tweens that write a graphic's alpha or an image's fill, clamped so that an overshooting
 * ease cannot leave 0..1.
 */
#include "platform/ui/GraphicTweens.h"

#include "platform/ui/widgets/Image.h"

namespace platform {

Tween TweenFade(Graphic& graphic, float from, float to, float seconds) {
    return TweenValue(graphic, from, to, seconds, [&graphic](float alpha) { graphic.Tint.a = Clamp01(alpha); });
}

Tween TweenFill(Image& image, float from, float to, float seconds) {
    return TweenValue(image, from, to, seconds, [&image](float fill) { image.FillAmount = Clamp01(fill); });
}

}
