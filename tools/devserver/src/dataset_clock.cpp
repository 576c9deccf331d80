/*
 * Converts between seconds since the epoch and UTC date text, without regard to the machine's time
 * zone.
 */
#include "dataset_clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <regex>

namespace tarnwell::devserver {

std::string DatasetClock::isoText(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    // The milliseconds are a fixed ".000", since the input has whole seconds.
    std::strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%S.000Z", &parts);
    return text;
}

std::optional<std::int64_t> DatasetClock::parseUtc(const std::string& text) {
    static const std::regex pattern(
        R"(^(\d{4})-(\d{2})-(\d{2})[T ](\d{2}):(\d{2}):(\d{2})(\.\d{1,9})?Z$)");
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) {
        return std::nullopt;
    }
    std::tm parts{};
    // std::tm counts years from 1900 and months from 0, so 2024-05 becomes 124 and 4. The pattern
    // has let through digits alone, so stoi cannot fail here.
    parts.tm_year = std::stoi(match[1]) - 1900;
    parts.tm_mon = std::stoi(match[2]) - 1;
    parts.tm_mday = std::stoi(match[3]);
    parts.tm_hour = std::stoi(match[4]);
    parts.tm_min = std::stoi(match[5]);
    parts.tm_sec = std::stoi(match[6]);
    if (parts.tm_mon > 11 || parts.tm_mday < 1 || parts.tm_mday > 31 || parts.tm_hour > 23
        || parts.tm_min > 59 || parts.tm_sec > 60) {
        return std::nullopt;
    }
    // timegm reads the parts as UTC, where mktime would apply the local time zone.
    return static_cast<std::int64_t>(timegm(&parts));
}

}  // namespace tarnwell::devserver
