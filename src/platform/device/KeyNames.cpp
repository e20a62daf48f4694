/*
 * Accepts the two mouse names, then looks a key up and back, since SDL's lookup ignores case:
 * "Space" passes, "space" fails.
 */
#include "platform/device/KeyNames.h"

#include <SDL.h>

#include <string>

#include "platform/device/Input.h"

namespace platform {

bool IsKeyName(std::string_view name) {
    if (name == kMouseLeft || name == kMouseRight) return true;
    const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
    return code != SDL_SCANCODE_UNKNOWN && name == SDL_GetScancodeName(code);
}

}
