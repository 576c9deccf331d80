#pragma once

#include <cstdint>

namespace tarnwell {

// One stored location record, as the map's selection states hold it. Records have no value
// equality: two are the same only when they are one record, so holders keep them by pointer.
// Note: only the fields the map's selection reads so far.
struct LocationModel {
    std::int64_t id = 0;
};

}  // namespace tarnwell
