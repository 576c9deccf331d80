/*
 * Sets the latest-sign-in mark through the repository, by user and ERP instance.
 */
#include "update_on_last_sign_in_by_user_erp_instance_use_case.h"

#include "features/authentication/features/registration/data/repositories/registration_repository.h"

namespace tarnwell {

QCoro::Task<UpdateOnLastSignInByUserErpInstanceUseCase::Result>
UpdateOnLastSignInByUserErpInstanceUseCase::call(GetByUserErpInstanceParams params) {
    // The ERP instance id goes first, then the user id.
    return repository_->updateOnLastSignIn(params.erpInstanceId, params.userId);
}

}  // namespace tarnwell
