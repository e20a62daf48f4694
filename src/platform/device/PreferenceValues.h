/*
 * Pairs the typed values held in memory with a batch of edits still to be written; the transparent
 * comparison allows lookups by `string_view`.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

struct PreferenceChanges {
    bool deleteAllFirst = false;
    /// A key without a value is deleted.
    std::map<std::string, std::optional<PreferenceValue>> keys;

    bool IsEmpty() const { return !deleteAllFirst && keys.empty(); }
};

}
