/*
 * Passes a request for the bearer token straight to the repository and adds no logic of its own.
 */
#pragma once

#include <memory>

#include "core/domain/usecases/no_params.h"
#include "core/domain/usecases/use_case.h"
#include "features/authentication/domain/repositories/i_external_authentication_repository.h"

namespace tarnwell {

// The bearer token of every REST request.
class GetAuthenticatedTokenUseCase : public UseCase<QString, NoParams> {
public:
    explicit GetAuthenticatedTokenUseCase(
        std::shared_ptr<IExternalAuthenticationRepository> repository)
        : repository_(std::move(repository)) {}

    // Not a coroutine: the repository's task is returned as it is, with its failures and
    // exceptions.
    [[nodiscard]] QCoro::Task<Result> call(NoParams) override {
        return repository_->getAuthenticatedToken();
    }

private:
    std::shared_ptr<IExternalAuthenticationRepository> repository_;
};

}  // namespace tarnwell
