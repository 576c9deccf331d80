#pragma once

#include <QString>

#include "core/utils/json.h"

namespace tarnwell {

// One attribute value of a job's current location.
struct LocationAttribute {
    qint64 valueTypeDefinitionID = 0;
    QString valueTypeDefinitionName;
    QString value;

    static LocationAttribute fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const LocationAttribute&) const = default;
};

}  // namespace tarnwell
