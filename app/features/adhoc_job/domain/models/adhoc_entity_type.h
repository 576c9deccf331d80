#pragma once

#include <QString>
#include <cstdint>

#include "core/utils/json.h"

namespace tarnwell {

// The record an adhoc job was made for: "Property" and its id, or "" and 0 from the map.
struct AdhocEntityType {
    QString entityType;
    std::int64_t entityId = 0;

    // Both keys required: "entityType" a text, "entityId" a number (cut to an integer); else
    // JsonTypeError.
    static AdhocEntityType fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const AdhocEntityType&) const = default;
};

}  // namespace tarnwell
