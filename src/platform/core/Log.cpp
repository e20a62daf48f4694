/*
 * Sends a message to one shared spdlog logger and then to the listeners of OnLogged. The logger is
 * built on first use with a terminal sink alone, so logging works before a file is open. Opening a
 * file adds a second sink behind the terminal.
 */
#include "platform/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace platform {
namespace {

constexpr size_t kLogFileBytes = size_t{1} << 20U;

spdlog::logger MakeLogger() {
    auto terminal = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    terminal->set_level(spdlog::level::warn);
    terminal->set_pattern("%^%l%$: %v");
    spdlog::logger logger("game", terminal);
    logger.flush_on(spdlog::level::info);
    logger.set_error_handler([](const std::string&) {});  // a full disk loses the log, not the game
    return logger;
}

spdlog::logger& Logger() {
    static spdlog::logger logger = MakeLogger();
    return logger;
}

}

void Log(LogLevel level, std::string_view message) {
    // Indexed by LogLevel, so the order must match the enum: Warning is 1 and gives warn.
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Logger().log(kLevels.at(static_cast<size_t>(level)), message);
    OnLogged.Raise(level, message);
}

void OpenLogFile(const std::filesystem::path& file) {
    auto& sinks = Logger().sinks();
    // Keeps just the terminal, which is first, so a second call replaces the file instead of
    // writing to both.
    sinks.resize(1);
    try {
        sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kLogFileBytes, 1));
        sinks.back()->set_pattern("%Y-%m-%d %T.%e %l: %v");
    } catch (const spdlog::spdlog_ex& error) {
        LogInfo("No log file: {}", error.what());
    }
}

}
