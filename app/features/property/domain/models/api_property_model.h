#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// One record of the properties dataset as the server sends it.
// The server's "status" (required text) and "boundary" (text or null) are checked when read but not
// kept.
struct ApiPropertyModel : BusinessDataModel {
    std::int64_t locationId = 0;
    bool isActive = false;
    std::optional<QString> legalDescription;
    std::optional<QString> streetAddress;
    std::optional<QString> owner;
    double area = 0;

    // Required keys missing or null, or any value of another JSON kind, throw JsonTypeError
    // naming the key; keys it does not know are ignored.
    static ApiPropertyModel fromJson(const Json& json);
};

}  // namespace tarnwell
