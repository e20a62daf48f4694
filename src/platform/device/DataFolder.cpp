/*
 * Asks SDL for the app's folder, frees the returned string, and turns null into ".".
 */
#include "platform/device/DataFolder.h"

#include <SDL.h>

#include <memory>

namespace platform {

std::filesystem::path DefaultDataFolder(const std::string& appName) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", appName.c_str()), SDL_free);
    return path ? path.get() : ".";
}

}
