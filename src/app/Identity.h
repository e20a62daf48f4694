/*
 * Declares the game's name and version for whoever shows them.
 */
#pragma once

namespace app {

inline constexpr const char* kGameName = "Tumbleyard";
extern const char* const kGameVersion;

}
