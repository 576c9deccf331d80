/*
 * Registers the tenant feature's use cases, repository, mapper and table manager with the service
 * locator. Each factory fetches its dependencies when it runs, not at registration, so the use
 * cases can be listed before the repository they need.
 */
#include <memory>

#include "core/data/datasource/db/offline/offline_database.h"
#include "core/features/tenant/data/repositories/tenant_repository.h"
#include "core/features/tenant/domain/usecases/register_tenant_use_case.h"
#include "core/utils/service_locator.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectTenantServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<InsertTenantUseCase>(
        [] { return std::make_shared<InsertTenantUseCase>(sl().get<TenantRepository>()); });
    locator.registerLazySingleton<GetOptionalTenantByCodeUseCase>([] {
        return std::make_shared<GetOptionalTenantByCodeUseCase>(sl().get<TenantRepository>());
    });
    locator.registerLazySingleton<RegisterTenantUseCase>([] {
        return std::make_shared<RegisterTenantUseCase>(sl().get<GetOptionalTenantByCodeUseCase>(),
                                                       sl().get<InsertTenantUseCase>());
    });
    // Both use cases that touch the table ask for this type, the look-up and the insert alike.
    locator.registerLazySingleton<TenantRepository>([] {
        return std::make_shared<TenantRepository>(sl().get<TenantDBManager>(),
                                                  sl().get<TenantEntityMapper>());
    });
    // Registered under the mapper interface, because that is the type the repository's factory
    // asks for.
    locator.registerLazySingleton<TenantEntityMapper>(
        [] { return std::make_shared<TenantMapper>(); });
    // OfflineDatabase is not registered here; it must be in the locator by the time this factory
    // runs.
    locator.registerLazySingleton<TenantDBManager>(
        [] { return std::make_shared<TenantDBManager>(sl().get<OfflineDatabase>()); });
}

}  // namespace tarnwell
