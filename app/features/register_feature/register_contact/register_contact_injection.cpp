/*
 * Makes the register-contacts service available through the service locator, under its own class
 * and under its generic base. The second entry resolves the first, so whichever key is asked for
 * first, one instance serves both.
 */
#include <memory>

#include "core/data/datasource/remote/rest_api.h"
#include "core/domain/entities/entity.h"
#include "core/utils/service_locator.h"
#include "features/register_feature/register_contact/data/register_contact_business_data_access.h"
#include "features/register_feature/register_contact/data/register_contact_business_data_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectRegisterContactServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<RegisterContactBusinessDataService>([] {
        // The factory captures nothing, so it calls sl() again when it runs instead of using the
        // local reference.
        return std::make_shared<RegisterContactBusinessDataService>(
            std::make_shared<RegisterContactBusinessDataAccess>(), sl().get<RestApi<Entity>>());
    });
    // The same service under its generic name.
    locator.registerLazySingleton<
        BusinessDataService<RegisterContactModel, DB_RegisterContact, DB_StagingRegisterContact>>(
        [] { return sl().get<RegisterContactBusinessDataService>(); });
}

}  // namespace tarnwell
