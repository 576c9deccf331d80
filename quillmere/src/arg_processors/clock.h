#pragma once

#include <functional>

#include "quillmere/src/core/date_time.h"

namespace quillmere {

// Where the date and time processors read the current local time; tests give a fixed one.
using Clock = std::function<DateTime()>;

inline Clock systemClock() {
    return [] {
        return DateTime::now();
    };
}

}  // namespace quillmere
