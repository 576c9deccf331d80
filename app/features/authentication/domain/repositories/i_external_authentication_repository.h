#pragma once

#include <QCoroTask>
#include <QString>

#include "core/domain/either.h"
#include "core/domain/i_sign_out.h"
#include "core/error/any_failure.h"
#include "core/features/user/domain/entities/user.h"
#include "features/authentication/domain/failures/authentication_failure.h"
#include "i_authentication_repository.h"
#include "oauth_client/token.h"

namespace tarnwell {

// The Microsoft sign-in as the rest of the application needs it: an interactive sign-in, the
// bearer token, the signed-in user and signing out.
class IExternalAuthenticationRepository : public IAuthenticationRepository, public ISignOut {
public:
    using IAuthenticationRepository::IAuthenticationRepository;

    // The cached or renewed access token, else one interactive sign-in and another try. Leaves
    // the status stream alone.
    [[nodiscard]] virtual QCoro::Task<Either<AnyFailure, QString>> getAuthenticatedToken() = 0;
    // logOut (from ISignOut) deletes the token and the web view's cookies, then adds
    // unauthenticated.

    // The interactive sign-in; adds authenticated or failure to the status stream. Repositories
    // that only serve tokens keep this default, which throws std::logic_error.
    [[nodiscard]] virtual QCoro::Task<Either<AuthenticationFailure, oauth::Token>> externalLogin();
    // The user named by the access token's claims, without opening the window. A token that
    // cannot be read throws. The default throws std::logic_error, as for externalLogin.
    [[nodiscard]] virtual QCoro::Task<Either<AnyFailure, User>> getAuthenticatedUser();
};

}  // namespace tarnwell
