#pragma once

#include <QString>
#include <optional>

#include "quillmere/src/core/time_of_day.h"

namespace quillmere {

// The earliest and latest time a time field takes, each optional. Times compare by minutes
// since midnight.
struct TimeRange {
    std::optional<TimeOfDay> minTime;
    std::optional<TimeOfDay> maxTime;

    // Without limits nothing is checked.
    bool hasLimits() const { return minTime || maxTime; }
    // Not earlier than the minimum and not later than the maximum; an absent time counts as
    // selectable.
    bool isSelectable(const std::optional<TimeOfDay>& time) const;
    // A time the range does not take becomes the nearer limit (the minimum when it is earlier,
    // the maximum when it is later, else the minimum or, without one, the maximum).
    TimeOfDay setToValidTime(const TimeOfDay& time) const;
    // "Enter a time between 08:00 and 17:30", "... on or after ...", "... on or before ..."; none
    // without limits.
    std::optional<QString> failureMessage() const;

    static int minutesOf(const TimeOfDay& time) { return 60 * time.hour() + time.minute(); }
};

}  // namespace quillmere
