#pragma once

#include <vector>

#include "platform/render/gl/SolidDrawer.h"

namespace platform {
struct Card;
struct Scenery;
struct View;
}

namespace platform::gl {

/// What one view sees of the scenery, sorted into the passes that draw it, each in its drawing order.
struct Sight {
    struct Detail {
        /// How far a curve may stray from the true one. Levels of detail round it down, by up to a half.
        float toleranceInPixels;
        /// How many times further it may stray at the back of a crowd.
        float mostCrowding = 1;
    };

    Sight(const Scenery& scenery, const View& view, Vec4 window, float pictureHeight, Detail detail);

    using Items = std::vector<SolidDrawer::Item>;

    Items outlined;  // opaque, like `opaque`
    Items opaque;
    Items glowing;  // opaque too, but their creases are not darkened
    Items screens;
    Items visibleOutlines;
    Items throughOutlines;  // those that show through whatever is in front
    Items seeThrough;
    std::vector<const Card*> cutOuts;
    std::vector<const Card*> softCards;
};

}
