#pragma once

#include <cstdint>

namespace tarnwell {

// The base of every downloaded dataset record.
struct BusinessDataModel {
    std::int64_t id = 0;
};

}  // namespace tarnwell
