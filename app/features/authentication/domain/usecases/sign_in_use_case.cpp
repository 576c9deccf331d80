/*
 * Runs the repository's sign-in and passes its token on, or its failure converted to AnyFailure,
 * the type this result carries.
 */
#include "sign_in_use_case.h"

namespace tarnwell {

QCoro::Task<SignInUseCase::Result> SignInUseCase::call(NoParams) {
    const Either<AuthenticationFailure, oauth::Token> outcome =
        co_await repository_->externalLogin();
    if (outcome.isLeft()) {
        AnyFailure failure = outcome.left();
        co_return Left(std::move(failure));
    }
    oauth::Token token = outcome.right();
    co_return Right(std::move(token));
}

}  // namespace tarnwell
