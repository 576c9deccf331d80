/*
 * Reads the user's registration and passes it to the local storage.
 */
#include "init_registration_local_storage_use_case.h"

#include "core/error/db_exception.h"
#include "features/authentication/data/registration_local_storage.h"

namespace tarnwell {

QCoro::Task<InitRegistrationLocalStorageUseCase::Result> InitRegistrationLocalStorageUseCase::call(
    User user) {
    // Throwing ends the coroutine before storage.init, so a failed read leaves the current context
    // as it was.
    FailureFunction throwDBException = [] {
        throw DBException();
    };
    Registration registration = co_await getUserRegistration_->getParsedResult(
        std::move(user), std::move(throwDBException));
    RegistrationLocalStorage storage;
    co_await storage.init(std::move(registration));
    co_return Right();
}

}  // namespace tarnwell
