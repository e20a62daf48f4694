#include "app/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "Prelude.h"
#include "app/Launch.h"

namespace app {

void RunInRealTime(Engine& engine) {
    using WallClock = std::chrono::steady_clock;
    const Device& device = engine.GetWorld().Get<Device>();
    engine.Draw();  // the first picture takes long, and the game should not run on meanwhile
    LogInfo("The window is open");

    WallClock::time_point lastFrame = WallClock::now();
    WallClock::time_point due = lastFrame;
    while (!device.IsQuitting()) {
        const WallClock::time_point now = WallClock::now();
        engine.RunFrame(std::chrono::duration<float>(now - lastFrame).count());
        lastFrame = now;
        if (!device.IsInBackground()) engine.Draw();

        // Counting from the last due time keeps the rate exact; a late frame is not made up for with hurried ones.
        const WallClock::duration period = WallClock::duration(std::chrono::seconds(1)) / device.TargetFrameRate;
        due = std::max(due + period, WallClock::now());
        std::this_thread::sleep_until(due);
    }
}

void RunFrames(Engine& engine, int frames) {
    const Device& device = engine.GetWorld().Get<Device>();
    for (int frame = 0; frame < frames && !device.IsQuitting(); ++frame) engine.RunFrame(kFixedFrame);
}

}
