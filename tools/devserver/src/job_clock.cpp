/*
 * Turns epoch milliseconds into ISO text and reads the query form of a date back into the same
 * unit.
 */
#include "job_clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <regex>

#include "dataset_clock.h"

namespace tarnwell::devserver {

std::string JobClock::isoText(std::int64_t milliseconds) {
    const std::time_t time = static_cast<std::time_t>(milliseconds / 1000);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%S", &parts);
    // The fraction is padded to three digits, so 1714532645005 ends in "03:04:05.005Z".
    std::snprintf(text + length, sizeof(text) - length, ".%03dZ",
                  static_cast<int>(milliseconds % 1000));
    return text;
}

std::optional<std::int64_t> JobClock::parseQueryText(const std::string& text) {
    static const std::regex queryForm(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.(\d{3})Z$)");
    std::smatch match;
    if (!std::regex_match(text, match, queryForm)) {
        return std::nullopt;
    }
    // The regex settles the form and captures the milliseconds; parseUtc supplies the seconds, or
    // nothing, which refuses the text. 1714532645 and "678" give 1714532645678.
    const std::optional<std::int64_t> seconds = DatasetClock::parseUtc(text);
    if (!seconds) {
        return std::nullopt;
    }
    return *seconds * 1000 + std::stoi(match[1]);
}

}  // namespace tarnwell::devserver
