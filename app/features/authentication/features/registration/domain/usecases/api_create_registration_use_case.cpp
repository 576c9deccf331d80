/*
 * Passes an ERP instance code to the repository and returns its task directly, so failures arrive
 * unchanged.
 */
#include "api_create_registration_use_case.h"

#include "features/authentication/features/registration/data/repositories/registration_repository.h"

namespace tarnwell {

QCoro::Task<ApiCreateRegistrationUseCase::Result> ApiCreateRegistrationUseCase::call(
    QString params) {
    return repository_->apiCreateRegistration(std::move(params));
}

}  // namespace tarnwell
