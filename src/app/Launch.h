#pragma once

#include <string_view>

#include "platform/Engine.h"

namespace app {

/// The length of a frame in a run that is to repeat exactly, in seconds.
constexpr float kFixedFrame = 1.0F / 60;

/// Boots the game. Given a scene, it goes on to that one instead of staying in the menu; the boot services are there
/// all the same. Returns when no load is under way any more. Throws for an unknown scene or one that fails to load.
void Launch(platform::Engine& engine, std::string_view scene = {});

}
