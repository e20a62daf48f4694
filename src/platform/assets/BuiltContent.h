#pragma once

#include <filesystem>

namespace platform {

/// The folder beside the program where the build puts what it makes from the content, such as sounds from their
/// recipes. Its files are named as if they lay in the content folder.
std::filesystem::path BuiltContent();

}
