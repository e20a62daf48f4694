#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// Where the system keeps the saved state of the app of this name; the working folder if it has no such place.
std::filesystem::path DefaultDataFolder(const std::string& appName);

}
