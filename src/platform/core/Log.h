#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string_view>

#include "platform/core/Event.h"

namespace platform {

enum class LogLevel { Info, Warning, Error };

/// Warnings and errors go to the terminal; everything goes to the log file, once there is one.
void Log(LogLevel level, std::string_view message);
/// Starts a log file of bounded size. Where it cannot be written, the terminal has to do.
void OpenLogFile(const std::filesystem::path& file);

/// Raised for every message.
inline Event<LogLevel, std::string_view> OnLogged;

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}
