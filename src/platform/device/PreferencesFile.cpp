/*
 * Keeps preferences in an SQLite table and copes with files that are locked, damaged or not
 * writable. The constructor opens and reads the table in one go, and on damage renames the files
 * and opens once more. `TryWrite` then applies batches through the same connection, while `Peek`
 * reads through a short-lived connection of its own. SQLite's error code decides between waiting,
 * starting afresh and passing the exception on.
 */
#include "platform/device/PreferencesFile.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <thread>
#include <variant>

#include "platform/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The 199 pauses between attempts add up to about 2 seconds before a busy failure is thrown.
constexpr int kOpenAttempts = 200;
constexpr std::chrono::milliseconds kOpenRetryDelay{10};
/// How long a frame may stall on another copy of the game.
constexpr int kWriteTimeoutMs = 10;

bool IsBusy(const SQLite::Exception& failure) { return failure.getErrorCode() == SQLITE_BUSY; }

/// A plain SQL error counts too: our statements fail that way only on a table that is not ours.
bool IsDamage(const SQLite::Exception& failure) {
    const int code = failure.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

PreferenceValues ReadAll(const SQLite::Database& database) {
    PreferenceValues values;
    SQLite::Statement rows(database, "SELECT key, value FROM preferences");
    while (rows.executeStep()) {
        const std::string key = rows.getColumn(0).getString();
        const SQLite::Column value = rows.getColumn(1);
        // The column declares no type, so SQLite keeps each value as it was bound, and its storage
        // class picks the variant's type. Nulls and blobs are skipped.
        if (value.isInteger()) {
            values[key] = value.getInt();
        } else if (value.isFloat()) {
            values[key] = static_cast<float>(value.getDouble());
        } else if (value.isText()) {
            values[key] = value.getString();
        }
    }
    return values;
}

void SetAside(const fs::path& path) {
    std::string aside = path.string() + ".damaged";
    // Earlier copies are never overwritten: the names run ".damaged", ".damaged-2", ".damaged-3".
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path.string(), number);
    // SQLite finds its log files by the database's name, so they must move with it and take the
    // same new stem.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, aside + suffix);
    }
    LogWarning("The saved progress is damaged. It was kept as {}, and the game starts fresh", aside);
}

/// Only an "immutable" database can be read without leave to make its log files beside it.
std::string ImmutableAddress(const fs::path& path) {
    std::string address = "file:";
    // Escaping every byte keeps a "?", "#" or "%" in the path from being read as address syntax:
    // "a/b" becomes "%61%2f%62". The byte is unsigned so that non-ASCII text gives two hex digits.
    for (const unsigned char byte : path.string()) address += fmt::format("%{:02x}", byte);
    return address + "?immutable=1";
}

}

PreferencesFile::PreferencesFile(const fs::path& path, PreferenceValues& values) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::optional<PreferenceValues> stored = Open(path);
    if (!stored) {
        // The connection must close before its files are renamed.
        _database.reset();
        SetAside(path);
        stored = Open(path);
    }
    // If the second attempt also reports damage, `value()` throws and the caller gets no object.
    values = stored.value();
}

PreferenceValues PreferencesFile::Peek(const fs::path& path) {
    try {
        return ReadAll(SQLite::Database(ImmutableAddress(path), SQLite::OPEN_READONLY | SQLite::OPEN_URI));
    } catch (const SQLite::Exception&) {
        return {};
    }
}

bool PreferencesFile::TryWrite(const PreferenceChanges& changes) {
    try {
        // Taking the write lock at the start means a busy database is noticed before any change.
        // Leaving by exception rolls the transaction back.
        SQLite::Transaction transaction(*_database, SQLite::TransactionBehavior::IMMEDIATE);
        if (changes.deleteAllFirst) _database->exec("DELETE FROM preferences");
        for (const auto& [key, value] : changes.keys) {
            SQLite::Statement change(*_database, value ? "INSERT OR REPLACE INTO preferences (key, value) VALUES (?, ?)"
                                                       : "DELETE FROM preferences WHERE key = ?");
            change.bind(1, key);
            if (value) std::visit([&change](const auto& held) { change.bind(2, held); }, *value);
            change.exec();
        }
        transaction.commit();
        return true;
    } catch (const SQLite::Exception& failure) {
        if (IsBusy(failure)) return false;
        throw;
    }
}

std::optional<PreferenceValues> PreferencesFile::Open(const fs::path& path) {
    // Two copies that both switch a new file to WAL are told "busy" at once, whatever their timeout: hence the loop.
    for (int attempt = 1;; ++attempt) {
        try {
            _database.emplace(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kWriteTimeoutMs);
            if (_database->execAndGet("PRAGMA quick_check").getString() != "ok") return std::nullopt;
            _database->exec(
                "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
            return ReadAll(*_database);
        } catch (const SQLite::Exception& failure) {
            if (IsDamage(failure)) return std::nullopt;
            if (!IsBusy(failure) || attempt == kOpenAttempts) throw;
        }
        std::this_thread::sleep_for(kOpenRetryDelay);
    }
}

}
