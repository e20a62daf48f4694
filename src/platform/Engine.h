#pragma once

#include <filesystem>
#include <memory>

#include "platform/device/Device.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/World.h"

namespace platform {

class DrawList;

struct EngineOptions {
    std::filesystem::path contentFolder;
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    DeviceOptions device;
    /// Stands in for the machine's own, and must outlive the engine.
    Host* host = nullptr;
};

/// Owns the content, the world and the systems, and runs the frame.
class Engine {
public:
    /// `types` are the game's; the engine adds its own.
    Engine(const EngineOptions& options, TypeRegistry types);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    World& GetWorld() { return _world; }

    /// Simulates one frame of this length. In the background the game stands still.
    void RunFrame(float seconds);
    /// Shows the world as it stands. The first picture opens the window, and may throw `DeviceError`.
    void Draw();
    /// The same picture in memory, at the screen's size.
    Bitmap Screenshot();

private:
    struct Systems;

    void Simulate();
    /// All that moves while the game is paused: what waits for frames, or plays in real time.
    void AnimateOverPause();
    void FollowBackground();
    /// Poses what is to be drawn, and returns what goes over it.
    DrawList PreparePicture();

    Content _content;
    World _world;
    std::unique_ptr<Systems> _systems;
    bool _isInBackground = false;
};

/// `types`, and all that the engine itself offers to content.
TypeRegistry WithEngineTypes(TypeRegistry types);

}
