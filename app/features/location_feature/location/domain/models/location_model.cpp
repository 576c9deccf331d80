#include "location_model.h"

#include "core/utils/date_time_utils.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

LocationModel LocationModel::fromJson(const Json& json) {
    LocationModel model;
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    model.distance = json::numberOrNull(json, "distance");
    model.geometry = json::stringOrNull(json, "geometry");
    model.visualCentreGeometry = json::stringOrNull(json, "visualCentreGeometry");
    model.icon = json::stringOrNull(json, "icon");
    model.label = json::stringOrNull(json, "label");
    model.lat = json::numberOrNull(json, "lat");
    model.long_ = json::numberOrNull(json, "long");
    model.area = json::numberOrNull(json, "area");
    model.locationTypeId = json::requireInteger(json, "locationTypeId");
    model.notes = json::stringOrNull(json, "notes");
    model.recordClassificationId = json::integerOrNull(json, "recordClassificationId");
    model.colour = json::stringOrNull(json, "colour");
    model.latMin = json::numberOrNull(json, "latMin");
    model.longMin = json::numberOrNull(json, "longMin");
    model.latMax = json::numberOrNull(json, "latMax");
    model.longMax = json::numberOrNull(json, "longMax");
    model.sourceId = json::integerOrNull(json, "sourceId");
    model.openDate = json::stringOrNull(json, "openDate");
    model.closeDate = json::stringOrNull(json, "closeDate");
    model.modifiedOn = json::stringOrNull(json, "modifiedOn");
    model.externalRendererSymbolId = json::integerOrNull(json, "externalRendererSymbolId");
    return model;
}

LocationModel LocationModel::fromDB(const DB_Location& row) {
    LocationModel model;
    model.id = row.id;
    model.isActive = row.isActive;
    model.distance = row.distance;
    model.geometry = row.geometry;
    model.visualCentreGeometry = row.visualCentreGeometry;
    model.icon = row.icon;
    model.label = row.label;
    model.lat = row.lat;
    model.long_ = row.long_;
    model.locationTypeId = row.locationTypeId.value_or(-1);
    model.notes = row.notes;
    model.recordClassificationId = row.recordClassificationId;
    model.colour = row.colour;
    model.latMin = row.latMin;
    model.longMin = row.longMin;
    model.latMax = row.latMax;
    model.longMax = row.longMax;
    model.area = row.area;
    model.sourceId = row.sourceId;
    model.externalRendererSymbolId = row.externalRendererSymbolId.value_or(0);
    model.openDate = DateTimeUtils::convertUTCToLocalDate(row.openDate);
    model.closeDate = DateTimeUtils::convertUTCToLocalDate(row.closeDate);
    model.modifiedOn = DateTimeUtils::convertUTCToLocalDateTime(row.modifiedOn);
    return model;
}

}  // namespace tarnwell
