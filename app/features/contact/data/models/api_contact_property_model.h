#pragma once

#include <QString>
#include <cstdint>

#include "core/utils/json.h"

namespace tarnwell {

// One record of the "property-contacts" dataset: a contact's role for a property.
struct ApiContactPropertyModel {
    std::int64_t contactId = 0;
    std::int64_t propertyId = 0;
    QString contactType;
    bool isActive = false;
    std::int64_t id = 0;

    // All five keys are required; a missing key or a value of another type throws. Numbers
    // with a fraction are cut to integers.
    static ApiContactPropertyModel fromJson(const Json& json);

    bool operator==(const ApiContactPropertyModel&) const = default;
};

}  // namespace tarnwell
