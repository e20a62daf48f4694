#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/device/PreferenceValues.h"

namespace platform {

class PreferencesFile;

/// The player's saved state: integers, floats and strings under keys of any text.
///
/// Reads and writes are in memory. `Commit`, called once a frame, saves that frame's changes all together or not at
/// all. Nothing here throws: when the file cannot be written there is one warning, and the game plays on.
class Preferences {
public:
    /// In the data folder.
    static constexpr const char* kFileName = "preferences.db";

    explicit Preferences(const std::filesystem::path& file);
    ~Preferences();

    bool HasKey(std::string_view key) const { return _values.contains(key); }

    /// A key that is absent, or holds a value of another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    /// Adds one to a counter that starts at 0, and returns its new value.
    int Increment(std::string_view key);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Changes that could not be saved are kept, and tried again with the next commit.
    void Commit();

private:
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, PreferenceValue value);
    void WarnOnce(std::string_view reason);

    std::unique_ptr<PreferencesFile> _file;
    PreferenceValues _values;
    PreferenceChanges _unsaved;
    bool _hasWarned = false;
};

}
