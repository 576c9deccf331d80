#pragma once

#include <QCoroTask>
#include <QString>

#include "core/domain/either.h"
#include "core/error/any_failure.h"

namespace tarnwell {

// The signed-in account as the rest of the application needs it: a bearer token, and signing
// out.
class IExternalAuthenticationRepository {
public:
    virtual ~IExternalAuthenticationRepository() = default;

    // The cached or refreshed access token, else one interactive sign-in and another try.
    virtual QCoro::Task<Either<AnyFailure, QString>> getAuthenticatedToken() = 0;
    virtual QCoro::Task<Either<AnyFailure, Unit>> logOut() = 0;
};

}  // namespace tarnwell
