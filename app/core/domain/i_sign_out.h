#pragma once

#include <QCoroTask>

#include "core/domain/either.h"
#include "core/error/any_failure.h"

namespace tarnwell {

// Signing the user out, for core parts that must end the session when the server refuses it
// (an answer of 401). The sign-in feature implements it.
class ISignOut {
public:
    virtual ~ISignOut() = default;

    // Deletes the token and the web view's cookies, then reports the user signed out.
    [[nodiscard]] virtual QCoro::Task<Either<AnyFailure, Unit>> logOut() = 0;
};

}  // namespace tarnwell
