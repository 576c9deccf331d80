/*
 * Links the location table's rows with the models of the app in both directions. Reads take their
 * rows from the shared data access and turn them into models for the details panel or the map; the
 * download path turns a server model into staging values. Open and close dates are treated as
 * local days and the modification time as an instant, so they take different ways into storage.
 */
#include "location_business_data_service.h"

#include <QRegularExpression>

#include "core/utils/date_time_utils.h"

namespace tarnwell {

namespace {

// Anchored with \z: "$" would also match before a final line break.
bool isBareDate(const QString& text) {
    // Checks the shape only: "2024-99-99" matches too, and what becomes of it is up to
    // DateTime::tryParse.
    static const QRegularExpression pattern(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}\z)"));
    return pattern.match(text).hasMatch();
}

// The day a location opens or closes, as the UTC instant of that day's local midnight. A bare
// date is a local day too: kept at UTC midnight, the day would start or end early east of UTC
// and late west of it, and show as the day before there.
std::optional<DateTime> storedDayOf(const std::optional<QString>& text) {
    // Ten hours ahead of UTC, the bare date of the 3rd becomes 14:00 UTC on the 2nd. A date that
    // cannot be parsed is stored as none, like a missing one.
    if (text && isBareDate(*text)) {
        const std::optional<DateTime> midnight = DateTime::tryParse(*text);
        return midnight ? std::optional<DateTime>(midnight->toUtc()) : std::nullopt;
    }
    // Takes the texts that carry more than a date, and the missing ones.
    return DateTimeUtils::normalizeUtcStringToStorageUtcByLocalDate(text);
}

// For a point in time, which must not be moved to a midnight; missing or unreadable text gives
// none.
std::optional<DateTime> instantOf(const std::optional<QString>& text) {
    return text ? DateTime::tryParse(*text) : std::nullopt;
}

std::vector<MapLocationModel> mapLocationsOf(const std::vector<LocationWithType>& rows) {
    std::vector<MapLocationModel> locations;
    locations.reserve(rows.size());
    for (const LocationWithType& row : rows) {
        locations.push_back(MapLocationModel::fromJoinedRow(row.location, row.type));
    }
    return locations;
}

}  // namespace

QCoro::Task<std::optional<LocationModel>> LocationBusinessDataService::getLocationById(
    std::int64_t locationId) const {
    // Read before the first co_await, so a missing registration ends the task with no query
    // started.
    const std::int64_t erpInstanceId = business_data_service::currentErpInstanceId();
    const std::optional<DB_Location> row =
        co_await locations_->getLocationById(locationId, erpInstanceId);
    if (!row) {
        co_return std::nullopt;
    }
    co_return LocationModel::fromDB(*row);
}

QCoro::Task<std::vector<MapLocationModel>> LocationBusinessDataService::getLocationsByExtent(
    std::int64_t erpInstanceId, GeometryExtent extent, std::vector<LayerVisibility> layerSelections,
    double zoom) const {
    std::vector<std::int64_t> typeIds;
    for (const LayerVisibility& layer : layerSelections) {
        // A layer with visible zoom level 12 counts at zoom 12.5 but not at 12. Two layers of one
        // type may add its id twice, which the membership test of the query absorbs. With no layer
        // left, the query still runs and finds nothing.
        if (layer.locationTypeId && layer.visibleZoomLevel < zoom) {
            typeIds.push_back(*layer.locationTypeId);
        }
    }
    const std::vector<LocationWithType> rows =
        co_await locations_->getLocationsByExtent(std::move(typeIds), erpInstanceId, extent);
    co_return mapLocationsOf(rows);
}

// Unlike the read by extent, which is given its ERP instance, this one takes the stored
// registration's.
QCoro::Task<std::vector<MapLocationModel>> LocationBusinessDataService::getLocationsById(
    std::vector<std::int64_t> locationIds) const {
    const std::int64_t erpInstanceId = business_data_service::currentErpInstanceId();
    const std::vector<LocationWithType> rows =
        co_await locations_->getLocationsById(std::move(locationIds), erpInstanceId);
    co_return mapLocationsOf(rows);
}

// Expects a model made by fromJson: the dates are parsed from the server's texts, whereas fromDB
// leaves display texts in the same fields.
LocationBusinessDataService::StagingValues LocationBusinessDataService::toStagingUpdateCompanion(
    const LocationModel& model) const {
    StagingValues values;
    values.isActive = model.isActive;
    values.colour = model.colour;
    values.distance = model.distance;
    values.geometry = model.geometry;
    values.visualCentreGeometry = model.visualCentreGeometry;
    values.icon = model.icon;
    values.label = model.label;
    values.lat = model.lat;
    values.long_ = model.long_;
    // The model's type id has no empty state, so it goes in as a set value, -1 included.
    values.locationTypeId = std::optional<std::int64_t>(model.locationTypeId);
    values.latMin = model.latMin;
    values.longMin = model.longMin;
    values.latMax = model.latMax;
    values.longMax = model.longMax;
    values.notes = model.notes;
    values.recordClassificationId = model.recordClassificationId;
    values.sourceId = model.sourceId;
    values.area = model.area;
    values.externalRendererSymbolId = model.externalRendererSymbolId;
    values.openDate = storedDayOf(model.openDate);
    values.closeDate = storedDayOf(model.closeDate);
    values.modifiedOn = instantOf(model.modifiedOn);
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

}  // namespace tarnwell
