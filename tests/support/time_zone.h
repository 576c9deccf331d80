#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace tarnwell::testing {

inline constexpr const char* kAuckland = "Pacific/Auckland";  // UTC+13 in March (daylight time)
inline constexpr const char* kNewYork = "America/New_York";   // UTC-4 in mid-March 2025
// UTC+10:30, and UTC+11 in summer: its clock changes by half an hour.
inline constexpr const char* kLordHowe = "Australia/Lord_Howe";

// Pins the process's local time zone for the life of the object.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* current = std::getenv("TZ")) {
            previous_ = current;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> previous_;
};

}  // namespace tarnwell::testing
