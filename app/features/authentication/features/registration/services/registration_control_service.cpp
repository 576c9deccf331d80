/*
 * Refreshes the current registration in one pass: asks the server under the locally kept ERP
 * instance code, replaces the stored row with the answer, then updates the local storage. A
 * failure of either repository call returns at once, so the local storage changes only after the
 * row is stored.
 */
#include "registration_control_service.h"

#include "features/authentication/data/registration_local_storage.h"

namespace tarnwell {

QCoro::Task<SynchronisationOutcome> RegistrationControlService::attemptControlRefresh() {
    const QString erpInstanceCode = RegistrationLocalStorage::erpInstanceCode();
    const Either<AnyFailure, Registration> refreshed =
        co_await repository_->apiControlRefresh(erpInstanceCode);
    if (refreshed.isLeft()) {
        co_return Left(refreshed.left());
    }
    Registration registration = refreshed.right();
    // The local ids overwrite those of the answer before the insert, so the row is written under
    // the ids this device already works with.
    registration.userId = RegistrationLocalStorage::userId();
    registration.erpInstanceId = RegistrationLocalStorage::erpInstanceId();
    const Either<AnyFailure, std::int64_t> stored =
        co_await repository_->insert(registration, InsertMode::replace);
    if (stored.isLeft()) {
        // The row the next sign-in reads would not match what the context says.
        co_return Left(stored.left());
    }
    RegistrationLocalStorage storage;
    co_await storage.update(std::move(registration));
    SynchronisationOutcome done = Right(SynchronisationResult());
    co_return done;
}

}  // namespace tarnwell
