#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// A spot in a content file, counted from 1.
struct Place {
    std::shared_ptr<const std::string> file;
    int line = 1;
    int column = 1;
};

/// Everything that is wrong with some content, each problem as "file:line:column: what".
class ContentError : public std::exception {
public:
    ContentError() = default;
    ContentError(const Place& place, std::string_view problem);

    const char* what() const noexcept override { return _text.c_str(); }
    const std::vector<std::string>& Problems() const { return _problems; }

    /// Takes over those problems of `other` that are news.
    void Add(const ContentError& other);
    void ThrowIfAny() const;

    /// Runs `step` and keeps what it finds wrong, so that one mistake does not hide the next.
    void Collect(auto&& step) {
        try {
            step();
        } catch (const ContentError& error) {
            Add(error);
        }
    }

private:
    std::vector<std::string> _problems;
    std::string _text;
};

}
