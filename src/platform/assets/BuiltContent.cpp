/*
 * Starts from the program's own file through Linux's /proc, so the working directory does not
 * matter.
 */
#include "platform/assets/BuiltContent.h"

namespace platform {

std::filesystem::path BuiltContent() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "built"; }

}
