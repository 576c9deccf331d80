/*
 * Declares the use case that starts the repository's interactive sign-in. The repository is
 * shared, so the status it adds to its stream reaches that stream's listener besides the result
 * returned here.
 */
#pragma once

#include <memory>

#include "core/domain/usecases/no_params.h"
#include "core/domain/usecases/use_case.h"
#include "features/authentication/domain/repositories/i_external_authentication_repository.h"

namespace tarnwell {

// The interactive sign-in; its Left is always an AuthenticationFailure.
class SignInUseCase : public UseCase<oauth::Token, NoParams> {
public:
    explicit SignInUseCase(std::shared_ptr<IExternalAuthenticationRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(NoParams) override;

private:
    std::shared_ptr<IExternalAuthenticationRepository> repository_;
};

}  // namespace tarnwell
