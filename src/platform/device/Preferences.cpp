/*
 * Answers reads from a map in memory and notes each real change in a second structure until it is
 * written. Setters and deletes update both, and `Commit` hands the noted changes to the file.
 * Without a file the map still works, but nothing is written.
 */
#include "platform/device/Preferences.h"

#include <exception>
#include <limits>
#include <utility>

#include "platform/core/Log.h"
#include "platform/device/PreferencesFile.h"

namespace platform {

Preferences::Preferences(const std::filesystem::path& file) {
    try {
        _file = std::make_unique<PreferencesFile>(file, _values);
    } catch (const std::exception& failure) {
        WarnOnce(failure.what());
        // `_file` stays null on this path, so every later `Commit` returns at once.
        _values = PreferencesFile::Peek(file);
    }
}

Preferences::~Preferences() { Commit(); }

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

int Preferences::Increment(std::string_view key) {
    int count = GetInt(key);
    if (count < std::numeric_limits<int>::max()) ++count;
    SetInt(key, count);
    return count;
}

void Preferences::DeleteKey(std::string_view key) {
    // The empty value replaces any unsaved one for this key, so the old value is not written
    // later.
    if (_values.erase(std::string(key)) > 0) _unsaved.keys[std::string(key)] = std::nullopt;
}

void Preferences::DeleteAll() {
    _values.clear();
    // Earlier edits would be wiped anyway; later ones are written after the delete.
    _unsaved.keys.clear();
    _unsaved.deleteAllFirst = true;
}

void Preferences::Commit() {
    if (!_file || _unsaved.IsEmpty()) return;
    try {
        if (_file->TryWrite(_unsaved)) _unsaved = {};
    } catch (const std::exception& failure) {
        WarnOnce(failure.what());
    }
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    const auto [entry, isNew] = _values.try_emplace(std::string(key), value);
    // Variants of different types are unequal, so replacing int 5 with float 5 is still saved.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    _unsaved.keys[entry->first] = std::move(value);
}

void Preferences::WarnOnce(std::string_view reason) {
    if (!std::exchange(_hasWarned, true)) LogWarning("Progress cannot be saved: {}", reason);
}

}
