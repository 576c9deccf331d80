/*
 * Passes the code to the repository as the only key, without a user or ERP instance id.
 */
#include "update_on_last_sign_in_by_code_use_case.h"

#include "features/authentication/features/registration/data/repositories/registration_repository.h"

namespace tarnwell {

QCoro::Task<UpdateOnLastSignInByCodeUseCase::Result> UpdateOnLastSignInByCodeUseCase::call(
    QString params) {
    return repository_->updateOnLastSignInByCode(std::move(params));
}

}  // namespace tarnwell
