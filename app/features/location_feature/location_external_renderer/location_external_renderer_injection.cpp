/*
 * Registers the external renderer dataset's service with the service locator, under its concrete
 * class and under the generic BusinessDataService type. Nothing is built at registration: the
 * first lookup runs the lambda, which makes the data access and fetches the REST client. The
 * generic entry resolves through the concrete one, so both lookups reach a single instance.
 */
#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/utils/service_locator.h"
#include "features/location_feature/location_external_renderer/data/location_external_renderer_business_data_access.h"
#include "features/location_feature/location_external_renderer/data/location_external_renderer_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectLocationExternalRendererServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<LocationExternalRendererBusinessDataService>([] {
        return std::make_shared<LocationExternalRendererBusinessDataService>(
            std::make_shared<LocationExternalRendererBusinessDataAccess>(),
            sl().get<RestApi<Entity>>());
    });
    // The same service under its generic name.
    locator.registerLazySingleton<
        BusinessDataService<LocationExternalRendererModel, DB_LocationExternalRenderer,
                            DB_StagingLocationExternalRenderer>>(
        [] { return sl().get<LocationExternalRendererBusinessDataService>(); });
}

}  // namespace tarnwell
