/*
 * Finds the content folder beside the running program, whatever the working directory.
 */
#include "app/ShippedContent.h"

namespace app {

std::filesystem::path ShippedContent() {
    return std::filesystem::weakly_canonical(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content");
}

}
