/*
 * Hands the user to the repository and returns its answer as it is, for
 * InitRegistrationLocalStorageUseCase to unpack.
 */
#include "get_user_registration_use_case.h"

#include "features/authentication/features/registration/data/repositories/registration_repository.h"

namespace tarnwell {

QCoro::Task<GetUserRegistrationUseCase::Result> GetUserRegistrationUseCase::call(User params) {
    return repository_->getUserRegistration(std::move(params));
}

}  // namespace tarnwell
