#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// One record of the location-attributes dataset as the server sends it.
struct LocationAttributeModel : BusinessDataModel {
    bool isActive = false;
    std::int64_t locationId = 0;
    std::int64_t valueTypeDefinitionId = 0;
    QString value;

    // Required keys missing or null, or any value of another JSON kind, throw JsonTypeError
    // naming the key; keys it does not know are ignored.
    static LocationAttributeModel fromJson(const Json& json);
};

}  // namespace tarnwell
