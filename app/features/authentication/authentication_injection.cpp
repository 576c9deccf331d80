/*
 * Registers the sign-in state holder, its use cases, the repository and the status stream with the
 * service locator. Each factory fetches what it needs from the locator when it runs, so a type may
 * be registered before those it depends on. The holder is built on the repository, and the
 * repository reaches back to the holder only through its hooks. The analytics service and the
 * OAuth client are taken from the locator too, so they must be registered before the first lookup
 * that needs them.
 */
#include <memory>

#include "core/analytics/i_analytics_service.h"
#include "core/presentation/app/i_authentication_state_source.h"
#include "core/utils/service_locator.h"
#include "features/authentication/data/authentication_status_stream_manager.h"
#include "features/authentication/data/repositories/external_authentication_repository.h"
#include "features/authentication/domain/i_registration_check.h"
#include "features/authentication/domain/usecases/clear_registration_local_storage_use_case.h"
#include "features/authentication/domain/usecases/get_authenticated_token_use_case.h"
#include "features/authentication/domain/usecases/get_authenticated_user_online_use_case.h"
#include "features/authentication/domain/usecases/sign_in_use_case.h"
#include "features/authentication/domain/usecases/sign_out_use_case.h"
#include "features/authentication/presentation/bloc/external_authentication_bloc.h"
#include "oauth_client/aad_oauth.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

// The sign-in state holder is built from the repository, so the repository looks it up only
// when it needs it.
ExternalAuthenticationRepository::Hooks repositoryHooks() {
    // The lookup stands inside the lambda: made while the repository is being built, it would ask
    // for a holder whose own construction is waiting for that repository.
    return ExternalAuthenticationRepository::Hooks{
        .signedInOid = [] { return sl().get<ExternalAuthenticationBloc>()->signedInOid(); },
        .resetRegistrationCheck =
            [] {
                // Without a registered check there is nothing to reset, and the hook returns
                // without a lookup that could not be met.
                if (sl().isRegistered<IRegistrationCheck>()) {
                    sl().get<IRegistrationCheck>()->resetInitialState();
                }
            },
    };
}

}  // namespace

void injectAuthenticationServiceLocator() {
    ServiceLocator& locator = sl();
    // Building the holder also builds the repository and both use cases, which receive that same
    // repository.
    locator.registerLazySingleton<ExternalAuthenticationBloc>([] {
        return std::make_shared<ExternalAuthenticationBloc>(
            sl().get<IAnalyticsService>(), sl().get<IExternalAuthenticationRepository>(),
            sl().get<SignInUseCase>(), sl().get<SignOutUseCase>());
    });
    // The root view follows the same holder through the shell's interface.
    locator.registerLazySingleton<IAuthenticationStateSource>(
        [] { return sl().get<ExternalAuthenticationBloc>(); });
    locator.registerLazySingleton<SignInUseCase>([] {
        return std::make_shared<SignInUseCase>(sl().get<IExternalAuthenticationRepository>());
    });
    // Needs the clearing use case, registered only by the last call of this function, so sign-out
    // must not be looked up before then.
    locator.registerLazySingleton<SignOutUseCase>([] {
        return std::make_shared<SignOutUseCase>(sl().get<IExternalAuthenticationRepository>(),
                                                sl().get<ClearRegistrationLocalStorageUseCase>());
    });
    locator.registerLazySingleton<GetAuthenticatedUserOnlineUseCase>([] {
        return std::make_shared<GetAuthenticatedUserOnlineUseCase>(
            sl().get<IExternalAuthenticationRepository>());
    });
    locator.registerLazySingleton<GetAuthenticatedTokenUseCase>([] {
        return std::make_shared<GetAuthenticatedTokenUseCase>(
            sl().get<IExternalAuthenticationRepository>());
    });
    // Registered under its interface, the type the use cases and the holder ask for.
    locator.registerLazySingleton<IExternalAuthenticationRepository>([] {
        return std::make_shared<ExternalAuthenticationRepository>(
            sl().get<oauth::AadOAuth>(), sl().get<IStreamManager<AuthenticationStatus>>(),
            sl().get<IAnalyticsService>(), sl().get<ClearRegistrationLocalStorageUseCase>(),
            repositoryHooks());
    });
    // The value type is part of the key: the repository's factory asks for exactly this interface.
    locator.registerLazySingleton<IStreamManager<AuthenticationStatus>>(
        [] { return std::make_shared<AuthenticationStatusStreamManager>(); });
    // Registers ClearRegistrationLocalStorageUseCase, which sign-out uses.
    injectRegistrationServiceLocator();
}

}  // namespace tarnwell
