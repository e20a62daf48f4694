#pragma once

#include "platform/Engine.h"

namespace app {

/// Plays in real time, at no more than the device's target frame rate, until the game quits.
void RunInRealTime(platform::Engine& engine);

/// Runs fixed-time frames as fast as it can, drawing nothing. It stops early if the game quits.
void RunFrames(platform::Engine& engine, int frames);

}
