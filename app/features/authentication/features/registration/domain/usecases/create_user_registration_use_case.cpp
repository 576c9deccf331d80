#include "create_user_registration_use_case.h"

#include "core/error/failures.h"
#include "features/authentication/features/registration/data/repositories/registration_repository.h"

namespace tarnwell {

QCoro::Task<CreateUserRegistrationUseCase::Result> CreateUserRegistrationUseCase::call(
    RegistrationApiParams params) {
    const Either<AnyFailure, User> signedIn = co_await authentication_->getAuthenticatedUser();
    if (signedIn.isLeft()) {
        co_return Left(DBFailure(kCannotGetUser));
    }
    const auto knownCode = co_await repository_->getOptionalCodeByUserOidErpInstanceCode(
        params.erpInstanceCode, signedIn.right().oid());
    if (knownCode.isLeft()) {
        co_return Left(DBFailure(kCannotCheckRegistration));
    }
    if (const std::optional<QString>& code = knownCode.right()) {
        co_await repository_->updateOnLastSignInByCode(*code);
        co_await initRegistrationLocalStorage_->call(params.user);
        co_return Right();
    }

    const auto created = co_await apiCreateRegistration_->call(params.erpInstanceCode);
    if (created.isLeft()) {
        co_return Left(ApiFailure(kCannotCreateRegistration));
    }
    IQueryExecutor::TransactionAction storeAll = [this, registration = created.right(),
                                                  user = params.user](IQueryExecutor& transaction) {
        return store(transaction, registration, user);
    };
    co_await runTransaction_->call(std::move(storeAll));
    co_return Right();
}

QCoro::Task<void> CreateUserRegistrationUseCase::store(IQueryExecutor& transaction,
                                                       Registration registration, User user) {
    const RegistrationStoreSteps steps = storeSteps_(transaction);
    RegisterTenantParams tenant{registration.tenantCode, registration.tenantName};
    const std::int64_t tenantId = co_await steps.registerTenant->getParsedResult(std::move(tenant));
    RegisterErpInstanceParams instance{registration, tenantId};
    const std::int64_t erpInstanceId =
        co_await steps.registerErpInstance->getParsedResult(std::move(instance));
    const std::int64_t userId = co_await steps.registerUser->getParsedResult(NoParams{});
    RegisterRegistrationParams row{std::move(registration), userId, erpInstanceId};
    const auto stored = co_await steps.registerRegistration->call(std::move(row));
    if (stored.isRight()) {
        co_await steps.initRegistrationLocalStorage->call(std::move(user));
    }
}

}  // namespace tarnwell
