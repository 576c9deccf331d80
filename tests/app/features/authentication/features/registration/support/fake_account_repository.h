/*
 * Stands in for the external account service in memory. Tests change its public state directly or
 * through signInAs, and the next token or user request reflects it, because nothing is prepared in
 * advance.
 */
#pragma once

#include "core/error/failures.h"
#include "features/authentication/domain/repositories/i_external_authentication_repository.h"
#include "features/authentication/support/jwt.h"

namespace tarnwell::testing {

// The signed-in account: its token names it to the local server, and sign-outs are counted.
class FakeAccountRepository final : public IExternalAuthenticationRepository {
public:
    static inline const QString kAdaOid = QStringLiteral("3c9e1b7a-5f24-4d8c-a06e-8b2f4d7c1e93");
    static inline const QString kTomasOid = QStringLiteral("9a4d6e2f-1b83-4c5a-9e70-d6c3b8f2a147");
    // The sample account that may use no ERP instance.
    static inline const QString kWrenOid = QStringLiteral("5e8b2c71-d04f-4a3e-b6c9-7f1a2d8e4b60");

    User user{std::nullopt, kAdaOid, QStringLiteral("Ada Pennick")};
    bool signedIn = true;
    int logOuts = 0;

    void signInAs(const QString& oid, const QString& name) { user = User(std::nullopt, oid, name); }

    [[nodiscard]] QCoro::Task<Either<AnyFailure, QString>> getAuthenticatedToken() override {
        // Being signed out is reported as a failure value, not an exception.
        if (!signedIn) {
            co_return Left(ApiFailure(kNoToken));
        }
        // The claims are built on each call, so a token requested after signInAs names the new
        // account.
        Json claims{{"oid", user.oid()}, {"name", user.name()}};
        co_return Right(jwtWith(claims));
    }
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> logOut() override {
        // Only counts. signedIn stays as it was, so a test that needs a signed-out account has to
        // clear it itself.
        ++logOuts;
        co_return Right();
    }
    [[nodiscard]] QCoro::Task<Either<AnyFailure, User>> getAuthenticatedUser() override {
        if (!signedIn) {
            co_return Left(ApiFailure(kNoToken));
        }
        const User signedInUser = user;
        co_return Right(signedInUser);
    }

private:
    static inline const QString kNoToken = QStringLiteral("no token");
};

}  // namespace tarnwell::testing
