#pragma once

#include <QString>

namespace quillmere {

// An hour and a minute without a date. Neither is range-checked: revived answers carry over
// whatever was stored.
class TimeOfDay {
public:
    constexpr TimeOfDay(int hour, int minute) : hour_(hour), minute_(minute) {}

    constexpr int hour() const { return hour_; }
    constexpr int minute() const { return minute_; }

    // "TimeOfDay(09:05)"
    QString toString() const;

    bool operator==(const TimeOfDay&) const = default;

private:
    int hour_;
    int minute_;
};

}  // namespace quillmere
