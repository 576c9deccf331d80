/*
 * Serves the properties dataset to the download engine and to the map. A download passes the mock
 * switch first, inside a wrapper that reports errors. Map reads take the ERP instance from the
 * stored registration, fetch joined rows and convert them with toPropertyModel; the extent read
 * skips rows that fail to convert, while the read by id passes the failure on.
 */
#include "property_business_data_service.h"

#include <QDebug>

#include "core/error/json_type_error.h"
#include "core/error/mock_sync_crash_exception.h"
#include "core/presentation/notifier/mock_crash_sync_notifier.h"
#include "core/utils/crash_reporter.h"
#include "core/utils/json_reader.h"
#include "core/utils/service_locator.h"
#include "features/authentication/data/registration_local_storage.h"

namespace tarnwell {

QCoro::Task<SynchronisationOutcome> PropertyBusinessDataService::attemptDownload() {
    return business_data_service::reportingErrors(downloadUnlessMocked());
}

// Being a coroutine, it keeps a thrown error in its task until that is awaited, so the mock
// failure reaches reportingErrors like a real download error.
QCoro::Task<SynchronisationOutcome> PropertyBusinessDataService::downloadUnlessMocked() {
    if (sl().get<MockCrashSyncNotifier>()->mockPropertyDataDownloadError()) {
        throw MockSyncCrashException(QStringLiteral("Mock failure on property data download."));
    }
    co_return co_await download();
}

PropertyBusinessDataService::StagingValues PropertyBusinessDataService::toStagingUpdateCompanion(
    const ApiPropertyModel& model) const {
    StagingValues values;
    values.locationId = model.locationId;
    values.isActive = model.isActive;
    values.legalDescription = model.legalDescription;
    values.streetAddress = model.streetAddress;
    values.owner = model.owner;
    values.area = model.area;
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

PropertyModel PropertyBusinessDataService::toPropertyModel(const PropertyWithLocation& row) {
    const DB_Property& property = row.property;
    const DB_Location& location = row.location;
    if (!location.geometry) {
        throw JsonTypeError("The property's location has no geometry");
    }
    // Text can be valid JSON and still be no outline: "[1, 2]" parses, but is an array and is
    // refused before the polygon is read.
    const Json geometry = json::parse(*location.geometry);
    if (!geometry.is_object()) {
        throw JsonTypeError("The property's geometry is not a JSON object");
    }
    // The zero for a missing lat or long can arise only in the read by id; the extent statement
    // already demands both.
    return PropertyModel(
        property.id, property.legalDescription, property.streetAddress.value_or(QString()),
        property.owner, property.area,
        std::make_shared<const MapPolygon>(MapPolygon::fromJson(geometry)),
        std::make_shared<const MapPoint>(location.lat.value_or(0), location.long_.value_or(0)));
}

QCoro::Task<std::vector<PropertyModel>> PropertyBusinessDataService::getPropertyData(
    double maxLat, double maxLong, double minLat, double minLong) const {
    const std::int64_t erpInstanceId = RegistrationLocalStorage::erpInstanceId();
    const std::vector<PropertyWithLocation> rows =
        co_await properties_->getPropertyByExtent(erpInstanceId, maxLat, maxLong, minLat, minLong);
    std::vector<PropertyModel> properties;
    properties.reserve(rows.size());
    // With five rows of which two are unreadable, the caller gets three models and one report is
    // made, for the first failure.
    bool unreadableReported = false;
    for (const PropertyWithLocation& row : rows) {
        try {
            properties.push_back(toPropertyModel(row));
        } catch (const std::exception& error) {
            // One bad outline must not blank the layer; one report for the whole read.
            if (!unreadableReported) {
                unreadableReported = true;
                CrashReporter::recordException(error);
                qDebug().noquote() << "A property's outline could not be read:" << error.what();
            }
        }
    }
    co_return properties;
}

QCoro::Task<PropertyModel> PropertyBusinessDataService::getById(std::int64_t id) const {
    const std::int64_t erpInstanceId = RegistrationLocalStorage::erpInstanceId();
    const PropertyWithLocation row = co_await properties_->getById(erpInstanceId, id);
    // No catch here: with a single property asked for, there is nothing else to return when its
    // outline fails.
    co_return toPropertyModel(row);
}

}  // namespace tarnwell
