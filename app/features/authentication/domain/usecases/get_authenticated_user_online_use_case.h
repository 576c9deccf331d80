/*
 * Passes a request for the signed-in user straight to the repository.
 */
#pragma once

#include <memory>

#include "core/domain/usecases/no_params.h"
#include "core/domain/usecases/use_case.h"
#include "features/authentication/domain/repositories/i_external_authentication_repository.h"

namespace tarnwell {

// The signed-in user as the access token names it.
class GetAuthenticatedUserOnlineUseCase : public UseCase<User, NoParams> {
public:
    explicit GetAuthenticatedUserOnlineUseCase(
        std::shared_ptr<IExternalAuthenticationRepository> repository)
        : repository_(std::move(repository)) {}

    // Not a coroutine, so a repository that keeps the throwing default throws from this call,
    // before a task is returned.
    [[nodiscard]] QCoro::Task<Result> call(NoParams) override {
        return repository_->getAuthenticatedUser();
    }

private:
    std::shared_ptr<IExternalAuthenticationRepository> repository_;
};

}  // namespace tarnwell
