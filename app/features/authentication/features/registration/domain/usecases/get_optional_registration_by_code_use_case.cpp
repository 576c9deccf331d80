/*
 * Looks up a registration by its code and hands the repository's answer back unchanged, whether a
 * failure, nothing or a registration.
 */
#include "get_optional_registration_by_code_use_case.h"

#include "features/authentication/features/registration/data/repositories/registration_repository.h"

namespace tarnwell {

QCoro::Task<GetOptionalRegistrationByCodeUseCase::Result>
GetOptionalRegistrationByCodeUseCase::call(QString params) {
    return repository_->getOptionalByCode(std::move(params));
}

}  // namespace tarnwell
