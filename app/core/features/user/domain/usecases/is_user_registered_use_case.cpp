/*
 * Takes the oid out of its parameter object and returns the repository's registration check as the
 * task.
 */
#include "is_user_registered_use_case.h"

#include "core/features/user/data/repositories/user_repository.h"

namespace tarnwell {

QCoro::Task<IsUserRegisteredUseCase::Result> IsUserRegisteredUseCase::call(
    UniqueUsernameParam param) {
    return repository_->isUserRegistered(std::move(param.oid));
}

}  // namespace tarnwell
