/*
 * Wires the ERP instance feature into the service locator. The use cases rest on the repository,
 * which rests on the table manager, the mapper and the server datasource, and that datasource
 * rests on the REST client. Each factory looks its dependencies up when it runs, so a use case can
 * be registered ahead of the repository it needs. The offline database, the token use case and the
 * external authentication repository are not registered here and must be in the locator before a
 * factory asks for them.
 */
#include <memory>

#include "core/data/datasource/db/offline/offline_database.h"
#include "core/data/datasource/remote/api_constants.h"
#include "core/utils/service_locator.h"
#include "features/authentication/domain/usecases/get_authenticated_token_use_case.h"
#include "features/erp_instance/data/datasources/erp_instance_api.h"
#include "features/erp_instance/data/repositories/erp_instance_repository.h"
#include "features/erp_instance/domain/usecases/get_erp_instance_list_use_case.h"
#include "features/erp_instance/domain/usecases/register_erp_instance_use_case.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectErpInstanceServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<GetErpInstanceListUseCase>([] {
        return std::make_shared<GetErpInstanceListUseCase>(sl().get<ErpInstanceRepository>());
    });
    locator.registerLazySingleton<InsertErpInstanceUseCase>([] {
        return std::make_shared<InsertErpInstanceUseCase>(sl().get<ErpInstanceRepository>());
    });
    locator.registerLazySingleton<GetOptionalErpInstanceByCodeUseCase>([] {
        return std::make_shared<GetOptionalErpInstanceByCodeUseCase>(
            sl().get<ErpInstanceRepository>());
    });
    // Built from the two use cases above rather than from the repository, so its lookup and its
    // insert go through the same repository singleton.
    locator.registerLazySingleton<RegisterErpInstanceUseCase>([] {
        return std::make_shared<RegisterErpInstanceUseCase>(
            sl().get<GetOptionalErpInstanceByCodeUseCase>(), sl().get<InsertErpInstanceUseCase>());
    });
    locator.registerLazySingleton<ErpInstanceRepository>([] {
        return std::make_shared<ErpInstanceRepository>(sl().get<ErpInstanceDbManager>(),
                                                       sl().get<ErpInstanceMapper>(),
                                                       sl().get<ApiDatasource<ErpInstance>>());
    });
    // Registered under the mapper's base type, since that is the type the repository's factory
    // asks for; a lookup by the concrete class would not find this entry.
    locator.registerLazySingleton<ErpInstanceMapper>(
        [] { return std::make_shared<ErpInstanceEntityMapper>(); });
    // Also keyed by the base type, which the datasource's factory below uses to find the client.
    locator.registerLazySingleton<RestApi<ErpInstance>>([] {
        return std::make_shared<ErpInstanceApi>(sl().get<GetAuthenticatedTokenUseCase>(),
                                                ApiConstants::apiBaseUrl());
    });
    // This shared manager works on the database itself; one for an open transaction has to be
    // constructed with that transaction's executor.
    locator.registerLazySingleton<ErpInstanceDbManager>(
        [] { return std::make_shared<ErpInstanceDbManager>(sl().get<OfflineDatabase>()); });
    locator.registerLazySingleton<ApiDatasource<ErpInstance>>([] {
        return std::make_shared<ErpInstanceApiDatasource>(
            sl().get<RestApi<ErpInstance>>(), sl().get<IExternalAuthenticationRepository>());
    });
}

}  // namespace tarnwell
