/*
 * Starts an engine on a temporary data folder and moves it on by frames of fixed length.
 */
#include "support/TestWorld.h"

namespace support {

TestWorld::TestWorld(TestWorldOptions options)
    : _engine({.contentFolder = options.contentFolder,
               .dataFolder = _data.Path(),
               .seed = options.seed,
               .device = {.screenSize = options.screenSize},
               .host = &_host},
              std::move(options.types)) {}

SceneObject& TestWorld::Build(std::string_view yaml, SceneObject* parent) {
    return _engine.GetWorld().Instantiate(Asset<Template>(yaml), parent);
}

void TestWorld::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _engine.RunFrame(kFrame);
}

void TestWorld::Run(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

bool TestWorld::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step and again after the last: 10 seconds allow 600
    // steps and 601 tests.
    for (long frames = std::lround(seconds / kFrame); !condition(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

}
