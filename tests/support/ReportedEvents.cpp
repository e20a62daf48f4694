/*
 * Turns the analytics log, one JSON record a line, into short strings that a test can compare.
 */
#include "support/ReportedEvents.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace support {

std::vector<std::string> ReportedEvents(const std::filesystem::path& dataFolder) {
    std::vector<std::string> events;
    // A missing file yields no lines, so the result is empty. A record without an event throws, as
    // does a parameter that is not a string.
    std::ifstream file(dataFolder / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        const auto record = nlohmann::json::parse(line);
        std::string& event = events.emplace_back(record.at("event"));
        if (!record.contains("parameters")) continue;
        for (const auto& parameter : record.at("parameters").items()) {
            event += " " + parameter.key() + "=" + parameter.value().get<std::string>();
        }
    }
    return events;
}

}
