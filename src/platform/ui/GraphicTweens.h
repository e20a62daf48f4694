#pragma once

#include "platform/async/Tween.h"

namespace platform {

class Graphic;
class Image;

/// Changes the alpha of an image or a text.
Tween TweenFade(Graphic& graphic, float from, float to, float seconds);
/// An ease that overshoots still keeps the fill within 0..1.
Tween TweenFill(Image& image, float from, float to, float seconds);

}
