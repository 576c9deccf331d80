/*
 * Makes the signed-in user's registration with an ERP instance usable on this device. A
 * registration already known locally is marked as the latest sign-in and used to set up local
 * storage without asking the server; otherwise the server is asked first and its answer is then
 * stored in one transaction. With the request outside the transaction, a refusal leaves no rows to
 * undo. Exceptions thrown while asking or storing are recorded and come back as a Left.
 */
#include "create_user_registration_use_case.h"

#include "core/data/datasource/db/offline/sqlite_exception.h"
#include "core/error/failures.h"
#include "core/utils/crash_reporter.h"
#include "features/authentication/features/registration/data/repositories/registration_repository.h"

namespace tarnwell {

QCoro::Task<CreateUserRegistrationUseCase::Result> CreateUserRegistrationUseCase::call(
    RegistrationApiParams params) {
    const Either<AnyFailure, User> signedIn = co_await authentication_->getAuthenticatedUser();
    if (signedIn.isLeft()) {
        co_return Left(DBFailure(kCannotGetUser));
    }
    // The key is the account's oid with the instance code, so another user's registration on this
    // device does not match.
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

    std::optional<Registration> registration = co_await askServer(params.erpInstanceCode);
    if (!registration) {
        co_return Left(ApiFailure(kCannotCreateRegistration));
    }
    // The lambda keeps its own copies, and store takes them by value, so its coroutine frame does
    // not depend on the lambda's captures.
    IQueryExecutor::TransactionAction storeAll = [this, registration = std::move(*registration),
                                                  user = params.user](IQueryExecutor& transaction) {
        return store(transaction, registration, user);
    };
    std::optional<AnyFailure> notStored;
    try {
        co_await runTransaction_->call(std::move(storeAll));
    } catch (const std::exception& error) {
        // Rolled back: nothing of this attempt is stored, and the user can try again.
        CrashReporter::recordException(error, QStringLiteral("The registration was not stored"));
        notStored = storeFailureOf(error);
    }
    if (notStored) {
        co_return Left(std::move(*notStored));
    }
    co_return Right();
}

QCoro::Task<std::optional<Registration>> CreateUserRegistrationUseCase::askServer(
    QString erpInstanceCode) {
    // Stays empty if the call throws, so the test below covers both an unreadable reply and a
    // Left.
    std::optional<Either<AnyFailure, Registration>> created;
    try {
        created = co_await apiCreateRegistration_->call(std::move(erpInstanceCode));
    } catch (const std::exception& error) {
        // A reply that cannot be read as a registration is a refusal like any other.
        CrashReporter::recordException(error,
                                       QStringLiteral("The registration reply was unusable"));
    }
    if (!created || created->isLeft()) {
        co_return std::nullopt;
    }
    co_return created->right();
}

AnyFailure CreateUserRegistrationUseCase::storeFailureOf(const std::exception& error) {
    // An engine error keeps its own message; the next test, for the general exception type, gives
    // a fixed one.
    if (const auto* engine = dynamic_cast<const SqliteException*>(&error)) {
        return DBFailure(engine->message());
    }
    if (dynamic_cast<const Exception*>(&error) != nullptr) {
        return DBFailure(kCannotStoreRegistration);
    }
    // The database took what it was given: the reply lacked what a registration needs.
    return ApiFailure(kCannotCreateRegistration);
}

QCoro::Task<void> CreateUserRegistrationUseCase::store(IQueryExecutor& transaction,
                                                       Registration registration, User user) {
    const RegistrationStoreSteps steps = storeSteps_(transaction);
    RegisterTenantParams tenant{registration.tenantCode, registration.tenantName};
    // The order follows the ids: the ERP instance step needs the tenant's id, and the registration
    // row needs those of the user and the instance.
    const std::int64_t tenantId = co_await steps.registerTenant->getParsedResult(std::move(tenant));
    RegisterErpInstanceParams instance{registration, tenantId};
    const std::int64_t erpInstanceId =
        co_await steps.registerErpInstance->getParsedResult(std::move(instance));
    const std::int64_t userId = co_await steps.registerUser->getParsedResult(NoParams{});
    // The instance step got a copy of the registration; this is its last use, so it can be moved.
    RegisterRegistrationParams row{std::move(registration), userId, erpInstanceId};
    const auto stored = co_await steps.registerRegistration->call(std::move(row));
    if (stored.isRight()) {
        co_await steps.initRegistrationLocalStorage->call(std::move(user));
    }
}

}  // namespace tarnwell
