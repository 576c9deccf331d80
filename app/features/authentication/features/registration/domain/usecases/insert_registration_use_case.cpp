/*
 * Inserts through the repository in the mode that aborts on a conflict, so a stored row is not
 * overwritten.
 */
#include "insert_registration_use_case.h"

#include "features/authentication/features/registration/data/repositories/registration_repository.h"

namespace tarnwell {

QCoro::Task<InsertRegistrationUseCase::Result> InsertRegistrationUseCase::call(
    SingleEntityParams<Registration> params) {
    return repository_->insert(std::move(params.entity), InsertMode::insertOrAbort);
}

}  // namespace tarnwell
