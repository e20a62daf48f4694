#pragma once

#include <string_view>

namespace platform {

/// Whether `Input` can ever report a key of exactly this name. For checking content.
bool IsKeyName(std::string_view name);

}
