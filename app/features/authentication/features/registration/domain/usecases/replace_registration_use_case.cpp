/*
 * Stores through the repository's insert in replace mode, the counterpart of
 * InsertRegistrationUseCase, which aborts on a conflict instead.
 */
#include "replace_registration_use_case.h"

#include "features/authentication/features/registration/data/repositories/registration_repository.h"

namespace tarnwell {

QCoro::Task<ReplaceRegistrationUseCase::Result> ReplaceRegistrationUseCase::call(
    SingleEntityParams<Registration> params) {
    return repository_->insert(std::move(params.entity), InsertMode::replace);
}

}  // namespace tarnwell
