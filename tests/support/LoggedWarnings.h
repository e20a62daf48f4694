/*
 * Subscribes to the log on construction and copies messages of level Warning into `messages`, in
 * order of arrival; other levels, errors included, are skipped.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace support {

/// Collects the warnings that are logged while it exists.
class LoggedWarnings final : public platform::Referable {
public:
    LoggedWarnings() {
        platform::OnLogged.Subscribe(*this, [this](platform::LogLevel level, std::string_view message) {
            if (level == platform::LogLevel::Warning) messages.emplace_back(message);
        });
    }

    std::vector<std::string> messages;
};

}
