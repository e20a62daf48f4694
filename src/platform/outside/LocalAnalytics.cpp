/*
 * Records events in a file whose size is counted in memory. Activate has to come first: it opens
 * the file and picks up its present size, and an open file is what marks the recorder as active.
 * After a failed write the file is closed, so later events are dropped until another Activate.
 */
#include "platform/outside/LocalAnalytics.h"

#include "platform/core/Log.h"
#include "platform/outside/Json.h"

namespace platform {

void LocalAnalytics::Activate(const AnalyticsConfiguration& /*configuration*/) {
    if (_file.is_open()) return;
    std::error_code error;
    _bytes = std::filesystem::file_size(_path, error);
    // On failure, as when there is no file yet, file_size returns the largest possible number.
    if (error) _bytes = 0;
    _file.open(_path, std::ios::app);
    GiveUpIfBroken();
}

void LocalAnalytics::ReportEvent(std::string_view name, std::string_view parameters) {
    if (!_file.is_open()) return;
    std::string line = "{\"event\":" + JsonString(name);
    // The parameters are JSON already, so quoting them would turn the object into a string.
    if (!parameters.empty()) line.append(",\"parameters\":").append(parameters);
    line += "}\n";

    // With 100 bytes left, a line of 100 is still appended and one of 101 starts a new file.
    if (_bytes + line.size() > kMaxFileBytes) StartNewFile();
    _file << line << std::flush;
    _bytes += line.size();
    GiveUpIfBroken();
}

void LocalAnalytics::StartNewFile() {
    _file.close();
    std::error_code ignored;  // then the full file is overwritten, and the bound still holds
    std::filesystem::rename(_path, _path.string() + ".old", ignored);
    _file.open(_path, std::ios::trunc);
    _bytes = 0;
}

void LocalAnalytics::GiveUpIfBroken() {
    if (_file) return;
    LogInfo("Cannot write {}: events are not recorded", _path.string());
    _file.close();
}

}
