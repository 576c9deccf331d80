/*
 * Reduces a lookup by code to yes or no.
 */
#include "has_registered_use_case.h"

#include "features/authentication/features/registration/data/repositories/registration_repository.h"

namespace tarnwell {

QCoro::Task<HasRegisteredUseCase::Result> HasRegisteredUseCase::call(Registration params) {
    const auto stored = co_await repository_->getOptionalByCode(params.registrationCode);
    // A failed lookup counts as not registered, as an empty one does, so no Left comes out.
    const bool registered = stored.isRight() && stored.right().has_value();
    co_return Right(registered);
}

}  // namespace tarnwell
