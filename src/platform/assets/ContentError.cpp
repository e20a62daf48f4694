/*
 * Gathers content problems into one exception, whose text for what() is the listed problems joined
 * by newlines and grows together with the list.
 */
#include "platform/assets/ContentError.h"

#include <fmt/format.h>

#include <algorithm>

namespace platform {

ContentError::ContentError(const Place& place, std::string_view problem)
    : _text(place.file ? fmt::format("{}:{}:{}: {}", *place.file, place.line, place.column, problem) : problem) {
    _problems.push_back(_text);
}

void ContentError::Add(const ContentError& other) {
    for (const std::string& problem : other._problems) {
        // Keeps a problem that is reached twice from being shown twice.
        if (std::ranges::find(_problems, problem) != _problems.end()) continue;
        _text += _problems.empty() ? problem : "\n" + problem;
        _problems.push_back(problem);
    }
}

void ContentError::ThrowIfAny() const {
    if (!_problems.empty()) throw *this;
}

}
