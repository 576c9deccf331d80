/*
 * Default bodies for the optional operations. Neither is a coroutine, so the exception leaves the
 * call itself, before there is a task to await.
 */
#include "i_external_authentication_repository.h"

#include <stdexcept>

namespace tarnwell {

QCoro::Task<Either<AuthenticationFailure, oauth::Token>>
IExternalAuthenticationRepository::externalLogin() {
    throw std::logic_error("This repository does not sign in");
}

QCoro::Task<Either<AnyFailure, User>> IExternalAuthenticationRepository::getAuthenticatedUser() {
    throw std::logic_error("This repository does not read the signed-in user");
}

}  // namespace tarnwell
