#pragma once

#include "platform/render/Scenery.h"
#include "platform/render/View.h"

namespace platform {

class Content;
struct Portrait;

/// A template posed for its portrait. It is read from the recipe, so nothing comes to life in the world.
struct Sitting {
    Sitting(const Portrait& portrait, Content& content);

    Scenery scenery;
    View view;
    float shadowRadius = 0;  // enough to take in the subject
};

}
