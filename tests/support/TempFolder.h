#pragma once

#include <filesystem>
#include <string_view>

namespace support {

/// A fresh folder that is removed with all in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return _path; }
    void Write(const std::filesystem::path& file, std::string_view text) const;

private:
    std::filesystem::path _path;
};

}
