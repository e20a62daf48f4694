#pragma once

#include <string>

namespace platform {

/// Content that is loaded once, shared, never changed and kept until the run ends; held as `const T*`.
///
/// An asset type declares its fields in `Describe`, and its files are YAML that names it under `type`.
/// One with files of another format adds `static constexpr std::string_view kExtension` and
/// `void LoadFile(const std::filesystem::path&, Content&)`, which throws on a bad file.
class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    /// Its file under the content folder, without the extension. Empty for one written in place.
    const std::string& Path() const { return _path; }
    /// The last part of its path.
    std::string Name() const { return _path.substr(_path.rfind('/') + 1); }

private:
    friend class Content;
    std::string _path;
};

}
