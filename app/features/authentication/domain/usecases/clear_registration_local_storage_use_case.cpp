/*
 * Empties the stored registration context; with the store closed nothing is removed and the answer
 * is still Right.
 */
#include "clear_registration_local_storage_use_case.h"

#include "features/authentication/data/registration_local_storage.h"

namespace tarnwell {

QCoro::Task<ClearRegistrationLocalStorageUseCase::Result>
ClearRegistrationLocalStorageUseCase::call(NoParams) {
    co_await RegistrationLocalStorage::clear();
    co_return Right();
}

}  // namespace tarnwell
