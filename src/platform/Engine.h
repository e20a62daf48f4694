#pragma once

#include <filesystem>
#include <memory>

#include "platform/scene/World.h"

namespace platform {

struct EngineOptions {
    std::filesystem::path contentFolder;
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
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

    /// Simulates one frame of this length.
    void RunFrame(float seconds);

private:
    struct Systems;

    Content _content;
    World _world;
    std::unique_ptr<Systems> _systems;
};

/// `types`, and all that the engine itself offers to content.
TypeRegistry WithEngineTypes(TypeRegistry types);

}
