#pragma once

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <optional>

#include "platform/device/PreferenceValues.h"

namespace platform {

/// The SQLite database behind `Preferences`. Private to this folder.
class PreferencesFile {
public:
    /// Opens or creates the file and reads it into `values`. A damaged file is set aside, and a fresh one made.
    /// Throws when there can be no file to write to.
    PreferencesFile(const std::filesystem::path& path, PreferenceValues& values);

    /// What can be read of a file that cannot be opened for writing.
    static PreferenceValues Peek(const std::filesystem::path& path);

    /// One transaction. False when another copy of the game is writing just now; throws on any other failure.
    bool TryWrite(const PreferenceChanges& changes);

private:
    /// Nothing when the file is damaged.
    std::optional<PreferenceValues> Open(const std::filesystem::path& path);

    std::optional<SQLite::Database> _database;
};

}
