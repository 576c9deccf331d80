#include "location_model.h"

#include <algorithm>
#include <memory>

#include "core/utils/date_time_utils.h"
#include "core/utils/json_reader.h"
#include "core/utils/service_locator.h"
#include "features/location_feature/location_attribute/data/location_attribute_business_data_service.h"
#include "features/location_feature/location_type/domain/i_location_type_business_data_service.h"

namespace tarnwell {

// Runs as the base part of a subclass that stands for a linked record. The type name stays
// kUnknownLocationType until loadAttributes runs.
LocationModel::LocationModel(const MapLocation& location) {
    id = location.id;
    colour = location.colour;
    icon = location.icon;
    geometry = location.geometry;
    visualCentreGeometry = location.visualCentreGeometry;
    lat = location.lat;
    long_ = location.long_;
    latMin = location.latMin;
    latMax = location.latMax;
    longMin = location.longMin;
    longMax = location.longMax;
    locationTypeId = location.locationTypeId.value_or(0);
    externalRendererSymbolId = location.externalRendererSymbolId;
    isActive = true;
    // An empty text, not an absent one: the optional holds a value, as it does for notes, distance
    // and area below, so has_value() is true for them.
    label = QString();
    notes = QString();
    distance = 0.0;
    area = 0.0;
    recordClassificationId = 0;
    sourceId = 0;
}

QCoro::Task<void> LocationModel::loadAttributes() {
    const auto attributeService = sl().get<LocationAttributeBusinessDataService>();
    // Held in a local until the second read has succeeded too. Assigning it to the member here
    // would leave new attributes beside an old type name if reading the types failed.
    std::vector<LocationAttributWithLocationTypeAttribute> found =
        co_await attributeService->getAttributesByLocationId(id);
    const auto typeService = sl().get<ILocationTypeBusinessDataService>();
    const std::vector<LocationTypeModel> types = co_await typeService->getActiveLocationTypes();
    // Compares each type's id with locationTypeId. The result points into types, which must
    // therefore live until the name has been copied.
    const auto type = std::ranges::find(types, locationTypeId, &LocationTypeModel::id);
    // No co_await stands between the two assignments, so other tasks on this thread see both
    // values old or both new.
    attributes = std::move(found);
    locationTypeName = type != types.end() ? type->name : kNoActiveType;
}

// The require calls throw on a missing key, so a record without its id, active flag or type is
// refused as a whole. The OrNull calls leave the field empty instead.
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
    // The key is "long"; the member has an underscore because long is a C++ keyword.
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

// The counterpart of fromJson for live rows. Its dates are texts for display, so the result is not
// fit to be written back to staging.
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
    // Differs from the map location's constructor, which gives 0 for a missing type.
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
    // Undoes the storage as UTC of a local midnight: ten hours ahead of UTC, 14:00 UTC on the 2nd
    // shows as the 3rd. The modification time below keeps its time of day.
    model.openDate = DateTimeUtils::convertUTCToLocalDate(row.openDate);
    model.closeDate = DateTimeUtils::convertUTCToLocalDate(row.closeDate);
    model.modifiedOn = DateTimeUtils::convertUTCToLocalDateTime(row.modifiedOn);
    return model;
}

// Creates a LocationModel even when called on a subclass, so the subclass's own fields and its
// load are not carried over. The fields are copied one by one: a field added to the struct is
// missing from clones until it gets a line here.
std::shared_ptr<LocationModel> LocationModel::clone() const {
    auto copy = std::make_shared<LocationModel>();
    copy->id = id;
    copy->isActive = isActive;
    copy->distance = distance;
    copy->geometry = geometry;
    copy->visualCentreGeometry = visualCentreGeometry;
    copy->icon = icon;
    copy->label = label;
    copy->lat = lat;
    copy->long_ = long_;
    copy->locationTypeId = locationTypeId;
    copy->notes = notes;
    copy->recordClassificationId = recordClassificationId;
    copy->colour = colour;
    copy->latMin = latMin;
    copy->longMin = longMin;
    copy->latMax = latMax;
    copy->longMax = longMax;
    copy->area = area;
    copy->sourceId = sourceId;
    copy->externalRendererSymbolId = externalRendererSymbolId;
    copy->openDate = openDate;
    copy->closeDate = closeDate;
    copy->modifiedOn = modifiedOn;
    copy->locationTypeName = locationTypeName;
    // Copies the vector, so replacing the attributes of either model later leaves the other's as
    // they are.
    copy->attributes = attributes;
    return copy;
}

}  // namespace tarnwell
