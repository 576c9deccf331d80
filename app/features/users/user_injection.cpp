/*
 * Fills the service locator with the objects of the user feature, from the database manager up
 * through the repository to the use cases and the profile cubit. The factories look up what they
 * need through sl() inside their own bodies, so the use cases can be registered ahead of the
 * UserRepository they depend on. OfflineDatabase and GetAuthenticatedUserOnlineUseCase are not
 * registered here and must be in the locator before something that needs them is resolved.
 */
#include <memory>

#include "core/data/datasource/db/offline/offline_database.h"
#include "core/features/user/data/repositories/user_repository.h"
#include "core/features/user/domain/usecases/is_user_registered_use_case.h"
#include "core/features/user/domain/usecases/register_user_use_case.h"
#include "core/utils/service_locator.h"
#include "features/authentication/domain/usecases/get_authenticated_user_online_use_case.h"
#include "features/users/presentation/cubit/load_user_profile_cubit.h"
#include "service_locator_functions.h"

namespace tarnwell {

void injectUserProfileServiceLocator() {
    // A factory rather than a singleton: the lambda makes a new cubit each time it runs.
    sl().registerFactory<LoadUserProfileCubit>(
        [] { return std::make_shared<LoadUserProfileCubit>(); });
}

void injectUserServiceLocator() {
    ServiceLocator& locator = sl();
    locator.registerLazySingleton<InsertUserUseCase>(
        [] { return std::make_shared<InsertUserUseCase>(sl().get<UserRepository>()); });
    locator.registerLazySingleton<GetOptionalByOidUseCase>(
        [] { return std::make_shared<GetOptionalByOidUseCase>(sl().get<UserRepository>()); });
    locator.registerLazySingleton<IsUserRegisteredUseCase>(
        [] { return std::make_shared<IsUserRegisteredUseCase>(sl().get<UserRepository>()); });
    locator.registerLazySingleton<RegisterUserUseCase>([] {
        return std::make_shared<RegisterUserUseCase>(sl().get<GetAuthenticatedUserOnlineUseCase>(),
                                                     sl().get<GetOptionalByOidUseCase>(),
                                                     sl().get<InsertUserUseCase>());
    });
    locator.registerLazySingleton<UserRepository>([] {
        return std::make_shared<UserRepository>(sl().get<UserDbManager>(),
                                                sl().get<UserEntityMapper>());
    });
    // Registered under UserEntityMapper, the type UserRepository asks for, while the object made
    // is a UserMapper.
    locator.registerLazySingleton<UserEntityMapper>([] { return std::make_shared<UserMapper>(); });
    locator.registerLazySingleton<UserDbManager>(
        [] { return std::make_shared<UserDbManager>(sl().get<OfflineDatabase>()); });
    injectUserProfileServiceLocator();
}

}  // namespace tarnwell
