/*
 * Registers the record-classification data access and dataset service with the service locator,
 * each under its own class and under its base type. The base-type entries resolve the entry of the
 * class, so both types lead to one instance.
 */
#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/utils/service_locator.h"
#include "features/record_classification/data/record_classification_business_data_access.h"
#include "features/record_classification/data/record_classification_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

using RecordClassificationTables =
    BusinessDataAccess<DB_RecordClassification, DB_StagingRecordClassification>;
using RecordClassificationDataset =
    BusinessDataService<RecordClassificationModel, DB_RecordClassification,
                        DB_StagingRecordClassification>;

}  // namespace

void injectRecordClassificationServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<RecordClassificationBusinessDataAccess>(
        [] { return std::make_shared<RecordClassificationBusinessDataAccess>(); });
    // The one data access, also for the health-and-safety details.
    locator.registerLazySingleton<RecordClassificationTables>(
        [] { return sl().get<RecordClassificationBusinessDataAccess>(); });
    // The dependencies are resolved inside the lambda, on the first request for the service, so
    // RestApi<Entity> must be registered by then but not before this function runs.
    locator.registerLazySingleton<RecordClassificationBusinessDataService>([] {
        return std::make_shared<RecordClassificationBusinessDataService>(
            sl().get<RecordClassificationTables>(), sl().get<RestApi<Entity>>());
    });
    // Asks for the registered service rather than making one, which would give the base type a
    // second instance.
    locator.registerLazySingleton<RecordClassificationDataset>(
        [] { return sl().get<RecordClassificationBusinessDataService>(); });
}

}  // namespace tarnwell
