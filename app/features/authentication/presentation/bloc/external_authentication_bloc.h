#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "authentication_event.h"
#include "authentication_state.h"
#include "core/analytics/i_analytics_service.h"
#include "core/presentation/app/i_authentication_state_source.h"
#include "core/presentation/state/bloc.h"
#include "features/authentication/domain/repositories/i_external_authentication_repository.h"
#include "features/authentication/domain/usecases/sign_in_use_case.h"
#include "features/authentication/domain/usecases/sign_out_use_case.h"

namespace tarnwell {

// The state of the Microsoft sign-in, shared by every screen. It starts from its persisted form,
// so a signed-in user stays signed in across restarts, and follows the repository's statuses.
class ExternalAuthenticationBloc final : public Bloc<AuthenticationEvent, AuthenticationState>,
                                         public IAuthenticationStateSource {
public:
    // Where the persisted-state store keeps this holder's state.
    static inline const QString kStorageKey = QStringLiteral("ExternalAuthenticationBloc");

    ExternalAuthenticationBloc(std::shared_ptr<IAnalyticsService> analytics,
                               std::shared_ptr<IExternalAuthenticationRepository> repository,
                               std::shared_ptr<SignInUseCase> signIn,
                               std::shared_ptr<SignOutUseCase> signOut);

    QMetaObject::Connection listen(QObject* receiver,
                                   std::function<void(Status)> listener) override;
    void requestLogout() override;

    // The oid of the signed-in user; none unless authenticated.
    std::optional<QString> signedInOid() const;

    // The persisted form: the user's oid and name while authenticated, else only the flag.
    static Json toJson(const AuthenticationState& state);
    // None when "isAuthenticated" is not a boolean or a member has the wrong type. A signed-in
    // form without oid or name gives a failure state and an analytics event.
    static std::optional<AuthenticationState> fromJson(const Json& json,
                                                       IAnalyticsService* analytics);

    // Stops following the status stream and closes it.
    [[nodiscard]] QCoro::Task<void> close();

protected:
    [[nodiscard]] QCoro::Task<void> onEvent(AuthenticationEvent event) override;

private:
    static AuthenticationState restoredState(IAnalyticsService* analytics);
    static AuthenticationState stateAfterSignIn(const oauth::Token& token);
    static AuthenticationState stateAfterFailure(const AnyFailure& failure);

    [[nodiscard]] QCoro::Task<void> onStatusChanged(AuthenticationStatus status);
    [[nodiscard]] QCoro::Task<void> signIn();
    [[nodiscard]] QCoro::Task<void> signOut();
    void listenToStatusStream();
    void persist() const;

    std::shared_ptr<IAnalyticsService> analytics_;
    std::shared_ptr<IExternalAuthenticationRepository> repository_;
    std::shared_ptr<SignInUseCase> signIn_;
    std::shared_ptr<SignOutUseCase> signOut_;
    bool followingStatuses_ = true;
};

}  // namespace tarnwell
