#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

/// The analytics events in a data folder, oldest first, each as "Name" or "Name parameter=value".
/// A `TestWorld` records them once `services::AnalyticsInit::Activate` has been called on it.
std::vector<std::string> ReportedEvents(const std::filesystem::path& dataFolder);

}
