#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/outside/Analytics.h"

namespace platform {

/// Appends each event to a file as a line of JSON. A full file becomes "NAME.old", in place of the one before it.
class LocalAnalytics final : public Analytics {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 512 * 1024;

    explicit LocalAnalytics(std::filesystem::path file) : _path(std::move(file)) {}

    void Activate(const AnalyticsConfiguration& configuration) override;
    void ReportEvent(std::string_view name, std::string_view parameters) override;

private:
    void StartNewFile();
    /// Only the log file hears of it: the player is warned about the folder by the preferences.
    void GiveUpIfBroken();

    std::filesystem::path _path;
    std::ofstream _file;
    std::uintmax_t _bytes = 0;
};

}
