/*
 * Converts one history entry from and to JSON and gives its day as text. A missing date or id list
 * is written back as null.
 */
#include "historic_location_model.h"

#include "core/utils/date_time_utils.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

HistoricLocationModel HistoricLocationModel::fromJson(const Json& json) {
    HistoricLocationModel model;
    if (auto date = json::stringOrNull(json, "date")) {
        model.date = parseDateTime(*date);
    }
    if (const Json* ids = json::arrayOrNull(json, "locationsIDs")) {
        // Set before the loop, so [] stays an empty list and is written as [], not null.
        model.locationsIDs.emplace();
        for (const Json& id : *ids) {
            model.locationsIDs->push_back(json::toInteger(id, "locationsIDs"));
        }
    }
    return model;
}

Json HistoricLocationModel::toJson() const {
    Json json;
    json["date"] = date ? Json(date->toIso8601String()) : Json();
    json["locationsIDs"] = locationsIDs ? Json(*locationsIDs) : Json();
    return json;
}

QString HistoricLocationModel::dateString() const {
    // The local day can differ from the UTC one: 23:30 UTC on the 1st is already the 2nd at UTC+2.
    return DateTimeUtils::convertUTCToLocalDate(date);
}

}  // namespace tarnwell
