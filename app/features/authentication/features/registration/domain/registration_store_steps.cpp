/*
 * Wires the use cases that store a registration so that their repositories all run on one given
 * executor. The executor is wrapped once in a non-owning pointer, each helper builds a repository
 * over it, and the lookup and insert of each kind share that repository. Nothing here calls a use
 * case: the caller gets them ready-made and runs them in the order it needs.
 */
#include "registration_store_steps.h"

#include "features/authentication/features/registration/domain/usecases/get_optional_registration_by_user_id_erp_instance_id.h"
#include "features/authentication/features/registration/domain/usecases/get_user_registration_use_case.h"
#include "features/authentication/features/registration/domain/usecases/insert_registration_use_case.h"
#include "features/authentication/features/registration/domain/usecases/replace_registration_use_case.h"
#include "features/authentication/features/registration/domain/usecases/update_on_last_sign_in_by_user_erp_instance_use_case.h"

namespace tarnwell {

namespace {

// Shares the executor without owning it.
std::shared_ptr<IQueryExecutor> unowned(IQueryExecutor& executor) {
    // The aliasing constructor pairs an empty owner with the address, so the pointer has no
    // reference count: copies neither delete the executor nor keep it alive.
    return std::shared_ptr<IQueryExecutor>(std::shared_ptr<IQueryExecutor>(), &executor);
}

std::shared_ptr<RegisterTenantUseCase> registerTenantOver(
    const std::shared_ptr<IQueryExecutor>& executor) {
    auto repository = std::make_shared<TenantRepository>(
        std::make_shared<TenantDBManager>(executor), std::make_shared<TenantMapper>());
    // Lookup and insert run on the same executor, so the lookup by code can see a tenant inserted
    // earlier in the same transaction.
    return std::make_shared<RegisterTenantUseCase>(
        std::make_shared<GetOptionalTenantByCodeUseCase>(repository),
        std::make_shared<InsertTenantUseCase>(repository));
}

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

// The use case for the signed-in user is passed in ready-made and not built over the executor;
// only the lookup by oid and the insert use the repository made here.
std::shared_ptr<RegisterUserUseCase> registerUserOver(
    const std::shared_ptr<IQueryExecutor>& executor,
    std::shared_ptr<GetAuthenticatedUserOnlineUseCase> user) {
    auto repository = std::make_shared<UserRepository>(std::make_shared<UserDbManager>(executor),
                                                       std::make_shared<UserMapper>());
    return std::make_shared<RegisterUserUseCase>(
        std::move(user), std::make_shared<GetOptionalByOidUseCase>(repository),
        std::make_shared<InsertUserUseCase>(repository));
}

}  // namespace

RegistrationStoreSteps RegistrationStoreSteps::over(
    IQueryExecutor& executor, std::shared_ptr<GetAuthenticatedUserOnlineUseCase> user) {
    const std::shared_ptr<IQueryExecutor> shared = unowned(executor);
    // No server call is made from inside the transaction.
    auto registrations = std::make_shared<RegistrationRepository>(
        std::make_shared<RegistrationDBManager>(shared), std::make_shared<RegistrationMapper>(),
        nullptr, nullptr);
    // This repository has neither a token source nor a sign-in repository, so only its database
    // methods may be used by the steps below. Looking up, marking as latest, replacing and
    // inserting a registration all go through it.
    auto markLatest = std::make_shared<UpdateOnLastSignInByUserErpInstanceUseCase>(registrations);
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

}  // namespace tarnwell
