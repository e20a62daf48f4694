/*
 * Subscribes to the log on construction and copies each line, whatever its level, into `lines` in
 * the order of arrival.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace support {

/// Collects all that is logged while it exists.
class LoggedLines final : public platform::Referable {
public:
    LoggedLines() {
        platform::OnLogged.Subscribe(*this,
                                     [this](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }

    std::vector<std::string> lines;
};

}
