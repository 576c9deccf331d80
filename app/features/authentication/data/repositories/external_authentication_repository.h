#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/analytics/i_analytics_service.h"
#include "features/authentication/domain/repositories/i_external_authentication_repository.h"
#include "features/authentication/domain/usecases/clear_registration_local_storage_use_case.h"
#include "oauth_client/aad_oauth.h"

namespace tarnwell {

// The one object that talks to the sign-in client.
class ExternalAuthenticationRepository final : public IExternalAuthenticationRepository {
public:
    // What the repository needs of the state holders built on it, read when it is needed.
    struct Hooks {
        // The oid of the account the application is signed in with; none while signed out.
        std::function<std::optional<QString>()> signedInOid;
        std::function<void()> resetRegistrationCheck;
    };

    ExternalAuthenticationRepository(
        std::shared_ptr<oauth::AadOAuth> client,
        std::shared_ptr<IStreamManager<AuthenticationStatus>> statusStream,
        std::shared_ptr<IAnalyticsService> analytics,
        std::shared_ptr<ClearRegistrationLocalStorageUseCase> clearRegistration, Hooks hooks);

    [[nodiscard]] QCoro::Task<Either<AuthenticationFailure, oauth::Token>> externalLogin() override;
    // A sign-in that this has to start is checked against the signed-in account: another
    // account's token would be sent with this account's registration, so that signs out.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, QString>> getAuthenticatedToken() override;
    [[nodiscard]] QCoro::Task<Either<AnyFailure, User>> getAuthenticatedUser() override;
    // Errors of the client or of the reset reach the caller; the steps after them do not run.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> logOut() override;

private:
    static bool isUsable(const std::optional<QString>& token);

    void logEvent(const QString& name, Json parameters = Json::object()) const;
    bool belongsToSignedInAccount(const QString& token) const;
    [[nodiscard]] QCoro::Task<Either<AuthenticationFailure, oauth::Token>> loginAndReport();

    std::shared_ptr<oauth::AadOAuth> client_;
    std::shared_ptr<IAnalyticsService> analytics_;
    std::shared_ptr<ClearRegistrationLocalStorageUseCase> clearRegistration_;
    Hooks hooks_;
};

}  // namespace tarnwell
