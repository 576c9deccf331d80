#pragma once

#include <memory>

#include "clear_registration_local_storage_use_case.h"
#include "core/domain/usecases/no_params.h"
#include "core/domain/usecases/use_case.h"
#include "features/authentication/domain/repositories/i_external_authentication_repository.h"

namespace tarnwell {

// Sign-out as the user asks for it: the registration context goes first, so that nothing sent
// after the token is gone, or seen after the status change, still carries it.
class SignOutUseCase : public UseCase<Unit, NoParams> {
public:
    SignOutUseCase(std::shared_ptr<IExternalAuthenticationRepository> repository,
                   std::shared_ptr<ClearRegistrationLocalStorageUseCase> clearRegistration)
        : repository_(std::move(repository)), clearRegistration_(std::move(clearRegistration)) {}

    [[nodiscard]] QCoro::Task<Result> call(NoParams) override;

private:
    std::shared_ptr<IExternalAuthenticationRepository> repository_;
    std::shared_ptr<ClearRegistrationLocalStorageUseCase> clearRegistration_;
};

}  // namespace tarnwell
