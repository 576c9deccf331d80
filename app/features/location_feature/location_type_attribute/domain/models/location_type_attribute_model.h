#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// One record of the location-type-attributes dataset as the server sends it.
struct LocationTypeAttributeModel : BusinessDataModel {
    bool isActive = false;
    std::int64_t locationTypeId = 0;
    std::int64_t valueTypeDefinitionId = 0;
    std::int64_t displayOrder = 0;
    QString type;
    QString name;

    // Required keys missing or null, or any value of another JSON kind, throw JsonTypeError
    // naming the key; keys it does not know are ignored.
    static LocationTypeAttributeModel fromJson(const Json& json);
};

}  // namespace tarnwell
