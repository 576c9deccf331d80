#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/presentation/widgets/details_widget/property_details_widget_state_manager.h"
#include "core/utils/service_locator.h"
#include "features/property/data/property_business_data_access.h"
#include "features/property/data/property_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

// Every request gets a new service with a new data access.
std::shared_ptr<PropertyBusinessDataService> newPropertyService() {
    return std::make_shared<PropertyBusinessDataService>(sl().get<PropertyBusinessDataAccess>(),
                                                         sl().get<RestApi<Entity>>());
}

}  // namespace

void injectPropertyServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<PropertyDetailsWidgetStateManager>(
        [] { return std::make_shared<PropertyDetailsWidgetStateManager>(); });
    locator.registerFactory<BusinessDataAccess<DB_Property, DB_StagingProperty>>(
        [] { return std::make_shared<PropertyBusinessDataAccess>(); });
    locator.registerFactory<PropertyBusinessDataAccess>(
        [] { return std::make_shared<PropertyBusinessDataAccess>(); });
    locator.registerFactory<BusinessDataService<ApiPropertyModel, DB_Property, DB_StagingProperty>>(
        &newPropertyService);
    locator.registerFactory<PropertyBusinessDataService>(&newPropertyService);
}

}  // namespace tarnwell
