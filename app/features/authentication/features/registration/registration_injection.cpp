/*
 * Wires the registration feature into the service locator. State holders, use cases and data
 * objects are registered as functions that resolve their dependencies when run, so a use case may
 * be registered before its repository. Two object graphs come from here: the locator's, whose
 * registration repository works on the offline database, and one that storeStepsOver builds over
 * the executor of a single transaction. CreateUserRegistrationUseCase joins them, holding objects
 * of the first and a factory for the second.
 */
#include <memory>

#include "core/data/datasource/db/offline/offline_database.h"
#include "core/features/tenant/data/repositories/tenant_repository.h"
#include "core/features/user/data/repositories/user_repository.h"
#include "core/presentation/app/i_registration_state_source.h"
#include "core/utils/service_locator.h"
#include "features/authentication/domain/usecases/clear_registration_local_storage_use_case.h"
#include "features/authentication/domain/usecases/get_authenticated_token_use_case.h"
#include "features/authentication/domain/usecases/get_authenticated_user_online_use_case.h"
#include "features/authentication/features/registration/data/repositories/registration_repository.h"
#include "features/authentication/features/registration/domain/registration_store_steps.h"
#include "features/authentication/features/registration/domain/usecases/create_user_registration_use_case.h"
#include "features/authentication/features/registration/domain/usecases/get_optional_registration_by_code_use_case.h"
#include "features/authentication/features/registration/domain/usecases/get_optional_registration_by_user_id_erp_instance_id.h"
#include "features/authentication/features/registration/domain/usecases/get_user_registration_use_case.h"
#include "features/authentication/features/registration/domain/usecases/has_registered_use_case.h"
#include "features/authentication/features/registration/domain/usecases/insert_registration_use_case.h"
#include "features/authentication/features/registration/domain/usecases/replace_registration_use_case.h"
#include "features/authentication/features/registration/domain/usecases/update_on_last_sign_in_by_code_use_case.h"
#include "features/authentication/features/registration/domain/usecases/update_on_last_sign_in_by_user_erp_instance_use_case.h"
#include "features/authentication/features/registration/presentation/cubit/create_registration_cubit.h"
#include "features/authentication/features/registration/services/registration_control_service.h"
#include "features/erp_instance/data/repositories/erp_instance_repository.h"
#include "features/erp_instance/domain/usecases/register_erp_instance_use_case.h"
#include "service_locator_functions.h"

namespace tarnwell {

namespace {

// Shares the executor without owning it.
std::shared_ptr<IQueryExecutor> unowned(IQueryExecutor& executor) {
    // The aliasing constructor with an empty owner gives a pointer that is not null but has no
    // reference count, so no copy of it ever deletes the executor. The copies must not be used
    // once the executor is gone.
    return std::shared_ptr<IQueryExecutor>(std::shared_ptr<IQueryExecutor>(), &executor);
}

// The lookup and the insert share one repository, so both run on the given executor and the lookup
// sees rows the transaction has yet to commit.
std::shared_ptr<RegisterTenantUseCase> registerTenantOver(
    const std::shared_ptr<IQueryExecutor>& executor) {
    auto repository = std::make_shared<TenantRepository>(
        std::make_shared<TenantDBManager>(executor), std::make_shared<TenantMapper>());
    return std::make_shared<RegisterTenantUseCase>(
        std::make_shared<GetOptionalTenantByCodeUseCase>(repository),
        std::make_shared<InsertTenantUseCase>(repository));
}

// Has the same shape as the tenant's: lookup and insert over one repository. Its last argument is
// null, so a use case that asks for the list must not be built on it.
std::shared_ptr<RegisterErpInstanceUseCase> registerErpInstanceOver(
    const std::shared_ptr<IQueryExecutor>& executor) {
    // The list is never asked for inside the transaction.
    auto repository = std::make_shared<ErpInstanceRepository>(
        std::make_shared<ErpInstanceDbManager>(executor),
        std::make_shared<ErpInstanceEntityMapper>(), nullptr);
    return std::make_shared<RegisterErpInstanceUseCase>(
        std::make_shared<GetOptionalErpInstanceByCodeUseCase>(repository),
        std::make_shared<InsertErpInstanceUseCase>(repository));
}

// The source of the signed-in user is passed in rather than built on the executor; the repository
// here serves the lookup by oid and the insert.
std::shared_ptr<RegisterUserUseCase> registerUserOver(
    const std::shared_ptr<IQueryExecutor>& executor,
    std::shared_ptr<UseCase<User, NoParams>> user) {
    auto repository = std::make_shared<UserRepository>(std::make_shared<UserDbManager>(executor),
                                                       std::make_shared<UserMapper>());
    return std::make_shared<RegisterUserUseCase>(
        std::move(user), std::make_shared<GetOptionalByOidUseCase>(repository),
        std::make_shared<InsertUserUseCase>(repository));
}

// The steps of a registration's store over its transaction; the signed-in user comes from the
// given use case.
RegistrationStoreSteps storeStepsOver(IQueryExecutor& executor,
                                      std::shared_ptr<UseCase<User, NoParams>> user) {
    // One wrapper goes to all the repositories below, so the steps write in the same transaction
    // and a rollback undoes their rows together.
    const std::shared_ptr<IQueryExecutor> shared = unowned(executor);
    // No server call is made from inside the transaction.
    auto registrations = std::make_shared<RegistrationRepository>(
        std::make_shared<RegistrationDBManager>(shared), std::make_shared<RegistrationMapper>(),
        nullptr, nullptr);
    // Built on the transaction's repository, not taken from the locator, whose instance works on
    // the offline database.
    auto markLatest = std::make_shared<UpdateOnLastSignInByUserErpInstanceUseCase>(registrations);
    // Designated initialisers must follow the member order of RegistrationStoreSteps, so a new
    // step goes where it is declared there. The local storage step reads through the same
    // registrations repository, so it can find a row before the commit.
    return RegistrationStoreSteps{
        .registerTenant = registerTenantOver(shared),
        .registerErpInstance = registerErpInstanceOver(shared),
        .registerUser = registerUserOver(shared, std::move(user)),
        .registerRegistration = std::make_shared<RegisterRegistrationUseCase>(
            std::make_shared<GetOptionalRegistrationByUserIdErpInstanceId>(registrations),
            markLatest, std::make_shared<ReplaceRegistrationUseCase>(registrations),
            std::make_shared<InsertRegistrationUseCase>(registrations)),
        .initRegistrationLocalStorage = std::make_shared<InitRegistrationLocalStorageUseCase>(
            std::make_shared<GetUserRegistrationUseCase>(registrations)),
    };
}

// Fits use cases whose constructor takes the registration repository alone. The lambda resolves it
// on creation, so this may run before RegistrationRepository is registered.
template <typename T>
void registerOverRepository(ServiceLocator& locator) {
    locator.registerLazySingleton<T>(
        [] { return std::make_shared<T>(sl().get<RegistrationRepository>()); });
}

// Each call makes a new cubit, while the use case behind it is the locator's shared one.
std::shared_ptr<CreateRegistrationCubit> newCreateRegistrationCubit() {
    return std::make_shared<CreateRegistrationCubit>(sl().get<CreateUserRegistrationUseCase>());
}

// One function is registered under two types, so asking for the class and asking for the interface
// give separate cubits with separate states. Code that follows the running registration goes
// through CreateRegistrationCubit::of, not the locator.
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
    // Takes four dependencies, so the template above does not fit. This instance works on the
    // locator's repository; for a registration's transaction storeStepsOver makes another.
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
            // The user's use case is resolved each time steps are built, not when
            // CreateUserRegistrationUseCase is created. The steps hold the executor unowned, so
            // they must not outlive the transaction.
            return storeStepsOver(transaction, sl().get<GetAuthenticatedUserOnlineUseCase>());
        };
        return std::make_shared<CreateUserRegistrationUseCase>(
            sl().get<RunTransactionUseCase>(), sl().get<ApiCreateRegistrationUseCase>(),
            std::move(storeSteps), sl().get<InitRegistrationLocalStorageUseCase>(),
            sl().get<RegistrationRepository>(), sl().get<IExternalAuthenticationRepository>());
    });
}

void injectRegistrationData(ServiceLocator& locator) {
    locator.registerLazySingleton<RegistrationRepository>([] {
        // Unlike the repository in storeStepsOver, this one gets the token use case and the
        // authentication repository, so use cases that call the server belong on it.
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
    // Hands out the mapper registered above under a second type, so both types lead to the same
    // object.
    locator.registerLazySingleton<RegistrationEntityMapper>(
        [] { return sl().get<RegistrationMapper>(); });
    // The offline database is the executor here, where storeStepsOver passes the transaction's.
    locator.registerLazySingleton<RegistrationDBManager>(
        [] { return std::make_shared<RegistrationDBManager>(sl().get<OfflineDatabase>()); });
}

}  // namespace

// Must run before a registration type is resolved; the calls below only record functions, so their
// order is free.
void injectRegistrationServiceLocator() {
    ServiceLocator& locator = sl();
    injectRegistrationStateHolders(locator);
    injectRegistrationUseCases(locator);
    injectRegistrationData(locator);
}

}  // namespace tarnwell
