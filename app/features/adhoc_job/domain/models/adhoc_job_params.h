#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/presentation/json_output_definition_mapper/item.h"
#include "core/utils/json.h"

namespace tarnwell {

// What an adhoc job about to be made is made of. Filled in step by step by the creation flow.
struct AdhocJobParams {
    // "Property" from a property's panel; none from the map's plus button.
    std::optional<QString> entityType;
    std::optional<std::int64_t> entityId;
    std::optional<double> longitude;
    std::optional<double> latitude;
    std::optional<QString> address;
    std::int64_t erpInstanceId = 0;
    std::int64_t userId = 0;
    // The lines of the job's details section.
    std::vector<Item> detailItems;
    // The initial answers of the job's form part, a JSON object.
    Json initialFormData = Json::object();

    void setPinnedLocation(double pinnedLatitude, double pinnedLongitude) {
        latitude = pinnedLatitude;
        longitude = pinnedLongitude;
    }
};

}  // namespace tarnwell
