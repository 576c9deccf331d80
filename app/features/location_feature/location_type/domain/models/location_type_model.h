#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_model.h"

namespace tarnwell {

// One record of the location-type dataset as the server sends it.
struct LocationTypeModel : BusinessDataModel {
    bool isActive = false;
    QString name;
    QString defaultColour;
    QString defaultIcon;
    QString entityType;
    QString geometryType;
    QString type;
    std::optional<std::int64_t> externalRendererId;
    bool supportsRequestForChange = false;

    // Required keys missing or null, or any value of another JSON kind, throw JsonTypeError
    // naming the key; keys it does not know are ignored.
    static LocationTypeModel fromJson(const Json& json);
};

}  // namespace tarnwell
