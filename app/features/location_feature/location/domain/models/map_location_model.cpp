/*
 * Turns a joined location row and location type row into the object the map draws and, when that
 * location is opened, fetches its detailed record. The defaults are settled once, while the row is
 * mapped, so the copy handed to a linked-record loader already carries the resolved icon, colour
 * and coordinates. The load reads the attributes, picks one of three sources by source id and
 * entity type, then writes the attributes and type name into the record. Services come from the
 * service locator at the time of the load, so they must be registered by then.
 */
#include "map_location_model.h"

#include <vector>

#include "core/utils/service_locator.h"
#include "features/location_feature/location/data/location_business_data_service.h"
#include "features/location_feature/location/domain/i_linked_location_loader.h"
#include "features/location_feature/location_attribute/data/location_attribute_business_data_service.h"

namespace tarnwell {

namespace {

const QString kRegisterRecordEntity = QStringLiteral("RegisterRecordLocation");
const QString kEnterpriseJobEntity = QStringLiteral("JobLocation");

LocationTypeModel mapLocationTypeOf(const DB_LocationType& row) {
    LocationTypeModel type;
    type.id = row.id;
    type.isActive = row.isActive;
    type.name = row.name.value_or(MapLocationModel::kDefaultText);
    type.defaultColour = row.defaultColour.value_or(MapLocationModel::kDefaultColour);
    type.defaultIcon = row.defaultIcon.value_or(MapLocationModel::kDefaultText);
    // A row without an entity type reads "Location", which equals neither linked entity, so
    // loadAttributes takes the stored record for it.
    type.entityType = row.entityType.value_or(MapLocationModel::kDefaultText);
    type.geometryType = row.geometryType.value_or(MapLocationModel::kDefaultGeometryType);
    type.type = row.type.value_or(MapLocationModel::kDefaultText);
    type.externalRendererId = row.externalRendererId;
    type.supportsRequestForChange = row.supportsRequestForChange;
    return type;
}

// Copies the service's result into a shared record that loadAttributes can still write to. An
// empty result stays a null pointer.
QCoro::Task<std::shared_ptr<LocationModel>> storedLocationOfId(std::int64_t id) {
    const auto service = sl().get<LocationBusinessDataService>();
    const std::optional<LocationModel> found = co_await service->getLocationById(id);
    std::shared_ptr<LocationModel> record;
    if (found) {
        record = std::make_shared<LocationModel>(*found);
    }
    co_return record;
}

}  // namespace

MapLocationModel MapLocationModel::fromJoinedRow(const DB_Location& location,
                                                 const DB_LocationType& type) {
    MapLocationModel model;
    model.id = location.id;
    model.geometry = location.geometry;
    model.visualCentreGeometry = location.visualCentreGeometry;
    // Only a null falls through to the next choice: no icon on the location and "House" on the
    // type gives "House", nulls on both give "Location". A text that is present but empty counts
    // as given and is kept. The colour below follows the same rule.
    model.icon = location.icon.value_or(type.defaultIcon.value_or(kDefaultText));
    model.lat = location.lat.value_or(0);
    model.long_ = location.long_.value_or(0);
    model.colour = location.colour.value_or(type.defaultColour.value_or(kDefaultColour));
    model.latMin = location.latMin;
    model.longMin = location.longMin;
    model.latMax = location.latMax;
    model.longMax = location.longMax;
    // The renderer id belongs to the type and the symbol id to the location, so the pair that a
    // symbol lookup needs is joined here from both rows.
    model.externalRendererId = type.externalRendererId;
    model.sourceId = location.sourceId;
    model.externalRendererSymbolId = location.externalRendererSymbolId;
    model.locationTypeId = location.locationTypeId;
    model.locationType = mapLocationTypeOf(type);
    return model;
}

LocationModel::MapLocation MapLocationModel::linkedLocation() const {
    LocationModel::MapLocation location;
    location.id = id;
    location.colour = colour;
    location.icon = icon;
    location.geometry = geometry;
    location.visualCentreGeometry = visualCentreGeometry;
    location.lat = lat;
    location.long_ = long_;
    location.latMin = latMin;
    location.latMax = latMax;
    location.longMin = longMin;
    location.longMax = longMax;
    location.locationTypeId = locationTypeId;
    location.externalRendererSymbolId = externalRendererSymbolId;
    // A location without a source id carries 0. loadAttributes builds this copy before it tests
    // sourceId but passes it on only where one is present, so that 0 reaches neither loader.
    location.sourceId = sourceId.value_or(0);
    return location;
}

QCoro::Task<std::shared_ptr<LocationModel>> MapLocationModel::loadAttributes() const {
    const auto attributeService = sl().get<LocationAttributeBusinessDataService>();
    std::vector<LocationAttributWithLocationTypeAttribute> attributes =
        co_await attributeService->getAttributesByLocationId(id);
    std::shared_ptr<LocationModel> record;
    LocationModel::MapLocation linked = linkedLocation();
    // Tests that a source id is present, not its value, so an id of 0 still counts as a link. An
    // id with another entity type falls to the stored record.
    if (sourceId && locationType.entityType == kRegisterRecordEntity) {
        const auto loader = sl().get<IRegisterRecordLocationLoader>();
        record = co_await loader->load(std::move(linked));
    } else if (sourceId && locationType.entityType == kEnterpriseJobEntity) {
        const auto loader = sl().get<IEnterpriseJobLocationLoader>();
        record = co_await loader->load(std::move(linked));
    } else {
        record = co_await storedLocationOfId(id);
    }
    // A null record passes through as null and the attributes already read are dropped. Otherwise
    // they replace whatever attributes the source put in the record.
    if (record) {
        record->attributes = std::move(attributes);
        record->locationTypeName = locationType.name;
    }
    co_return record;
}

}  // namespace tarnwell
