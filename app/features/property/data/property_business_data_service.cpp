#include "property_business_data_service.h"

#include "core/error/mock_sync_crash_exception.h"
#include "core/presentation/notifier/mock_crash_sync_notifier.h"
#include "core/utils/service_locator.h"

namespace tarnwell {

QCoro::Task<SynchronisationOutcome> PropertyBusinessDataService::attemptDownload() {
    return business_data_service::reportingErrors(downloadUnlessMocked());
}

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

}  // namespace tarnwell
