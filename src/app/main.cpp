/*
 * Starts the program in one of two ways: it checks the content folder and prints the problems, or
 * it plays the game. Play builds the engine, boots it, runs the designer's commands, and then runs
 * frames in real time or, given a number of them, at a fixed step without a window. Exceptions
 * from any of these steps reach main, which logs them and returns a failure.
 */
#include <cstdlib>
#include <random>

#include "app/CommandLine.h"
#include "app/DesignerCommand.h"
#include "app/GameTypes.h"
#include "app/Identity.h"
#include "app/Launch.h"
#include "app/MainLoop.h"
#include "platform/Engine.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Heap.h"
#include "platform/outside/adverts/NoAdverts.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ContentCheck.h"

namespace app {
namespace {

/// Notes whether an error is logged while it exists.
struct ErrorWatch final : Referable {
    ErrorWatch() {
        // Once set, the flag stays set: later, milder messages do not clear it.
        OnLogged.Subscribe(*this, [this](LogLevel level, std::string_view) { sawError |= level == LogLevel::Error; });
    }

    bool sawError = false;
};

int CheckContentFolder(const std::filesystem::path& folder) {
    Content content(folder, WithEngineTypes(GameTypes()));
    const ContentError found = CheckContent(content);
    for (const std::string& problem : found.Problems()) fmt::print(stderr, "{}\n", problem);
    fmt::print("{} problems in {}\n", found.Problems().size(), folder.string());
    return found.Problems().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

EngineOptions OptionsFor(const CommandLine& commandLine) {
    // Without --frames somebody is playing, which calls for a window and, unless a seed is given,
    // a random one. With --frames the engine's default seed stands in, not a random one.
    const bool isPlayed = !commandLine.frames;
    return {
        .contentFolder = commandLine.contentFolder,
        .dataFolder = commandLine.dataFolder.empty() ? DefaultDataFolder(kGameName) : commandLine.dataFolder,
        .seed = commandLine.seed.value_or(isPlayed ? std::random_device()() : EngineOptions().seed),
        .device = {.screenSize = commandLine.screenSize,
                   .showWindow = isPlayed,
                   .title = kGameName,
                   .appVersion = kGameVersion,
                   .language = commandLine.language},
    };
}

/// With the seed, this is what is needed to find a reported spot again.
void LogWhereabouts(World& world) {
    const Camera* camera = Camera::Main(world);
    if (camera == nullptr) return;
    const Vec3 eye = camera->Object().Position();
    LogInfo("Left {} with the camera at {:.2f} {:.2f} {:.2f} heading {:.1f}", world.Scenes().Active().Name(), eye.x,
            eye.y, eye.z, camera->Object().EulerAngles().y);
}

void Play(const CommandLine& commandLine) {
    const EngineOptions options = OptionsFor(commandLine);
    // Opened before the first message, so that the line with the seed gets into the file.
    OpenLogFile(options.dataFolder / "tumbleyard.log");
    LogInfo("{} {} starts with seed {}", kGameName, kGameVersion, options.seed);

    // Declared before the engine, so that it is destroyed after the world it may be provided to.
    NoAdverts noAdverts;
    Engine engine(options, GameTypes());
    // Nobody is there to answer the consent question, and it is the scene that is to be seen.
    if (commandLine.frames && !commandLine.scene.empty()) engine.GetWorld().Provide<Adverts>(noAdverts);
    World& world = engine.GetWorld();
    world.Get<Renderer>().Debug().Shown = commandLine.debugLines;
    Launch(engine, commandLine.scene);
    // Launch has returned, so no load is under way and the active scene is the one asked for. An
    // unknown command throws and ends the program.
    for (const std::string& command : commandLine.designerCommands)
        RunDesignerCommand(world.Scenes().Active(), command);

    if (commandLine.frames) {
        RunFrames(engine, *commandLine.frames);
    } else {
        RunInRealTime(engine);
    }
    LogWhereabouts(world);
    if (!commandLine.screenshot.empty()) engine.Screenshot().SavePng(commandLine.screenshot);
}

int Run(const CommandLine& commandLine) {
    if (commandLine.checkContent) return CheckContentFolder(commandLine.contentFolder);
    // Set up before Play, so that errors logged while loading count too.
    const ErrorWatch errors;
    Play(commandLine);
    // A logged error fails only a run with --frames; a played game that throws nothing ends in
    // success.
    return commandLine.frames && errors.sawError ? EXIT_FAILURE : EXIT_SUCCESS;
}

}
}

int main(int argc, char** argv) try {
    platform::PrepareHeap();
    const auto parsed = app::ParseCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    return app::Run(std::get<app::CommandLine>(parsed));
} catch (const std::exception& failure) {
    platform::Log(platform::LogLevel::Error, failure.what());
    return EXIT_FAILURE;
}
