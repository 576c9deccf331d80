/*
 * Registers the state holders that the sign-in screens use, leaving in place whatever is already
 * registered. The sign-in state and the registration check are shared singletons, while the ERP
 * instance list is made anew for each lookup. Dependencies are fetched only when a holder is
 * built, so they may be registered after this function has run.
 */
#include <memory>

#include "core/analytics/i_analytics_service.h"
#include "core/features/user/domain/usecases/is_user_registered_use_case.h"
#include "core/utils/service_locator.h"
#include "features/authentication/domain/i_registration_check.h"
#include "features/authentication/features/check_registration/presentation/cubit/check_registration_cubit.h"
#include "features/authentication/features/registration/domain/usecases/init_registration_local_storage_use_case.h"
#include "features/authentication/presentation/bloc/authentication_state_holder.h"
#include "features/authentication/presentation/bloc/external_authentication_bloc.h"
#include "features/erp_instance/domain/usecases/get_erp_instance_list_use_case.h"
#include "features/erp_instance/presentation/cubit/erp_instance_list_cubit.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

// Registers a lazy singleton unless the type already has an entry, so running the injection twice
// changes nothing. T can't be deduced from a lambda, which is why callers name it.
template <typename T>
void registerLazySingletonOnce(ServiceLocator& locator, std::function<std::shared_ptr<T>()> make) {
    if (!locator.isRegistered<T>()) {
        locator.registerLazySingleton<T>(std::move(make));
    }
}

}  // namespace

void injectLoginServiceLocator() {
    ServiceLocator& locator = sl();
    // The screens of the sign-in road follow the one sign-in state holder through its base.
    registerLazySingletonOnce<AuthenticationStateHolder>(
        locator, [] { return sl().get<ExternalAuthenticationBloc>(); });
    // If the cubit was registered earlier, that entry stays, and the IRegistrationCheck lambda
    // below resolves to it as well.
    registerLazySingletonOnce<CheckRegistrationCubit>(locator, [] {
        return std::make_shared<CheckRegistrationCubit>(
            sl().get<IAnalyticsService>(), sl().get<IsUserRegisteredUseCase>(),
            sl().get<InitRegistrationLocalStorageUseCase>());
    });
    // Sign-out resets the same holder.
    registerLazySingletonOnce<IRegistrationCheck>(
        locator, [] { return sl().get<CheckRegistrationCubit>(); });
    // The check is written out here because the helper above registers singletons only, and this
    // type needs a factory.
    if (!locator.isRegistered<ErpInstanceListCubit>()) {
        // Every picker gets a holder of its own.
        locator.registerFactory<ErpInstanceListCubit>([] {
            return std::make_shared<ErpInstanceListCubit>(sl().get<GetErpInstanceListUseCase>());
        });
    }
}

}  // namespace tarnwell
