/*
 * Makes a uniquely named folder for a test and deletes it afterwards.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>

namespace support {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tumbleyard-XXXXXX";
    // mkdtemp overwrites the X's in place, so the buffer must be writable.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, remove_all reports failure without throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((_path / file).parent_path());
    std::ofstream(_path / file) << text;
}

}
