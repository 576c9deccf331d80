#pragma once

#include <optional>
#include <vector>

#include "location_attribute.h"

namespace tarnwell {

// The properties of one feature of a job's current locations.
struct CurrentLocationProperties {
    std::optional<qint64> locationID;
    std::optional<qint64> locationTypeID;
    std::optional<std::vector<LocationAttribute>> attributes;

    static CurrentLocationProperties fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const CurrentLocationProperties&) const = default;
};

}  // namespace tarnwell
