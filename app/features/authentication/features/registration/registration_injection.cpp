#include <memory>

#include "core/data/datasource/db/offline/offline_database.h"
#include "core/presentation/app/i_registration_state_source.h"
#include "core/utils/service_locator.h"
#include "features/authentication/domain/usecases/clear_registration_local_storage_use_case.h"
#include "features/authentication/domain/usecases/get_authenticated_token_use_case.h"
#include "features/authentication/features/registration/domain/usecases/create_user_registration_use_case.h"
#include "features/authentication/features/registration/domain/usecases/get_optional_registration_by_code_use_case.h"
#include "features/authentication/features/registration/domain/usecases/has_registered_use_case.h"
#include "features/authentication/features/registration/domain/usecases/update_on_last_sign_in_by_code_use_case.h"
#include "features/authentication/features/registration/presentation/cubit/create_registration_cubit.h"
#include "features/authentication/features/registration/services/registration_control_service.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

template <typename T>
void registerOverRepository(ServiceLocator& locator) {
    locator.registerLazySingleton<T>(
        [] { return std::make_shared<T>(sl().get<RegistrationRepository>()); });
}

std::shared_ptr<CreateRegistrationCubit> newCreateRegistrationCubit() {
    return std::make_shared<CreateRegistrationCubit>(sl().get<CreateUserRegistrationUseCase>());
}

void injectRegistrationStateHolders(ServiceLocator& locator) {
    locator.registerFactory<CreateRegistrationCubit>(newCreateRegistrationCubit);
    // The root view holds the one it gets here; the picker finds it through the root view.
    locator.registerFactory<IRegistrationStateSource>(newCreateRegistrationCubit);
}

void injectRegistrationUseCases(ServiceLocator& locator) {
    registerOverRepository<ApiCreateRegistrationUseCase>(locator);
    registerOverRepository<InsertRegistrationUseCase>(locator);
    registerOverRepository<ReplaceRegistrationUseCase>(locator);
    registerOverRepository<GetUserRegistrationUseCase>(locator);
    registerOverRepository<GetOptionalRegistrationByUserIdErpInstanceId>(locator);
    registerOverRepository<UpdateOnLastSignInByUserErpInstanceUseCase>(locator);
    registerOverRepository<GetOptionalRegistrationByCodeUseCase>(locator);
    registerOverRepository<UpdateOnLastSignInByCodeUseCase>(locator);
    registerOverRepository<HasRegisteredUseCase>(locator);
    locator.registerLazySingleton<RegisterRegistrationUseCase>([] {
        return std::make_shared<RegisterRegistrationUseCase>(
            sl().get<GetOptionalRegistrationByUserIdErpInstanceId>(),
            sl().get<UpdateOnLastSignInByUserErpInstanceUseCase>(),
            sl().get<ReplaceRegistrationUseCase>(), sl().get<InsertRegistrationUseCase>());
    });
    locator.registerLazySingleton<InitRegistrationLocalStorageUseCase>([] {
        return std::make_shared<InitRegistrationLocalStorageUseCase>(
            sl().get<GetUserRegistrationUseCase>());
    });
    locator.registerLazySingleton<ClearRegistrationLocalStorageUseCase>(
        [] { return std::make_shared<ClearRegistrationLocalStorageUseCase>(); });
    locator.registerLazySingleton<CreateUserRegistrationUseCase>([] {
        // The store's steps are built anew over each registration's transaction.
        RegistrationStoreStepsFactory storeSteps = [](IQueryExecutor& transaction) {
            return RegistrationStoreSteps::over(transaction,
                                                sl().get<GetAuthenticatedUserOnlineUseCase>());
        };
        return std::make_shared<CreateUserRegistrationUseCase>(
            sl().get<RunTransactionUseCase>(), sl().get<ApiCreateRegistrationUseCase>(),
            std::move(storeSteps), sl().get<InitRegistrationLocalStorageUseCase>(),
            sl().get<RegistrationRepository>(), sl().get<IExternalAuthenticationRepository>());
    });
}

void injectRegistrationData(ServiceLocator& locator) {
    locator.registerLazySingleton<RegistrationRepository>([] {
        return std::make_shared<RegistrationRepository>(
            sl().get<RegistrationDBManager>(), sl().get<RegistrationMapper>(),
            sl().get<GetAuthenticatedTokenUseCase>(),
            sl().get<IExternalAuthenticationRepository>());
    });
    locator.registerLazySingleton<RegistrationControlService>([] {
        return std::make_shared<RegistrationControlService>(sl().get<RegistrationRepository>());
    });
    locator.registerLazySingleton<RegistrationMapper>(
        [] { return std::make_shared<RegistrationMapper>(); });
    locator.registerLazySingleton<RegistrationEntityMapper>(
        [] { return sl().get<RegistrationMapper>(); });
    locator.registerLazySingleton<RegistrationDBManager>(
        [] { return std::make_shared<RegistrationDBManager>(sl().get<OfflineDatabase>()); });
}

}  // namespace

void injectRegistrationServiceLocator() {
    ServiceLocator& locator = sl();
    injectRegistrationStateHolders(locator);
    injectRegistrationUseCases(locator);
    injectRegistrationData(locator);
}

}  // namespace tarnwell
