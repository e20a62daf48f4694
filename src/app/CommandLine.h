#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/device/Device.h"

namespace app {

/// What the program was asked to do. `--help` explains each field.
struct CommandLine {
    std::filesystem::path contentFolder;
    bool checkContent = false;
    std::string scene;
    std::filesystem::path dataFolder;
    platform::PixelSize screenSize = platform::DeviceOptions().screenSize;
    std::optional<uint64_t> seed;
    std::string language;
    std::optional<int> frames;
    std::filesystem::path screenshot;
    std::vector<std::string> designerCommands;
    bool debugLines = false;
};

/// Gives an exit status instead once it has printed the help, the version, or what is wrong with an option.
std::variant<CommandLine, int> ParseCommandLine(int argc, char** argv);

}
