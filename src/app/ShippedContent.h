#pragma once

#include <filesystem>

namespace app {

/// The game's own content folder, which the build links to from beside its programs.
std::filesystem::path ShippedContent();

}
