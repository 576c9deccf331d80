/*
 * Turns status events and sign-out requests into one sign-in state and mirrors that state into the
 * persisted-state store. The first state comes from the store; later ones come from events, which
 * callers and the repository's status stream both put in through add() and onEvent hands on. An
 * authenticating status runs the sign-in use case, whose token or failure decides the next state.
 * A sign-out emits nothing itself and relies on the stream to report the new status. Each state
 * change signal leads to persist().
 */
#include "external_authentication_bloc.h"

#include <QPointer>

#include "core/error/exception.h"
#include "core/error/json_type_error.h"
#include "core/presentation/utils/detached_task.h"
#include "core/utils/crash_reporter.h"
#include "core/utils/json_reader.h"
#include "core/utils/persisted_state_store.h"
#include "features/authentication/data/datasources/jwt_decoder.h"
#include "features/authentication/domain/failures/authentication_failure.h"

namespace tarnwell {

namespace {

using oauth::ErrorType;

const QString kAccessTokenNull =
    QStringLiteral("authentication failure. Access token is null after authenticated.");
const QString kOidNullAfterSignIn =
    QStringLiteral("authentication failure. User oid is null after authenticated.");
const QString kNameNullAfterSignIn =
    QStringLiteral("authentication failure. Username is null after authenticated.");
// The token came, but its claims cannot be read: the sign-in ends here rather than waiting on.
const QString kClaimsUnreadable =
    QStringLiteral("authentication failure. Access token cannot be read after authenticated.");
const QString kManualFailure =
    QStringLiteral("authentication failure. Users throw an authentication failure manually.");
// For a stored form that says signed in but lacks a member. These two go out with invalidJson, the
// messages above with unexpectedError.
const QString kStoredOidNull = QStringLiteral("User oid is null although user is authenticated.");
const QString kStoredNameNull = QStringLiteral("Username is null although user is authenticated.");
const QString kStoredOidNullEvent = QStringLiteral("hydrated_bloc _oid_is_null");
const QString kStoredNameNullEvent = QStringLiteral("hydrated_bloc _name_is_null");

constexpr const char* kIsAuthenticated = "isAuthenticated";
constexpr const char* kUserOid = "userOid";
constexpr const char* kName = "name";
// Claims of the access token, kept apart from the members of the stored form: the user's oid is
// "oid" in the token but "userOid" in the store.
constexpr const char* kOidClaim = "oid";
constexpr const char* kNameClaim = "name";

// The switch has no default, so a compiler can point out a status that was added but not mapped.
// The return after it covers a value outside the enumerators.
IAuthenticationStateSource::Status shellStatusOf(AuthenticationStatus status) {
    using Status = IAuthenticationStateSource::Status;
    switch (status) {
        case AuthenticationStatus::initial:
            return Status::initial;
        case AuthenticationStatus::unauthenticated:
            return Status::unauthenticated;
        case AuthenticationStatus::authenticating:
            return Status::authenticating;
        case AuthenticationStatus::authenticated:
            return Status::authenticated;
        case AuthenticationStatus::failure:
            return Status::failure;
    }
    return Status::initial;
}

// Message, error type and user keep their empty defaults, so a user held by the previous state is
// gone once this one is emitted.
AuthenticationState stateOf(AuthenticationStatus status) {
    return AuthenticationState{.status = status};
}

// A claim that is missing and one that is there as JSON null count the same: {"oid": null} is
// treated like {}.
bool isAbsentOrNull(const Json& claims, const char* key) {
    const auto found = claims.find(key);
    return found == claims.end() || found->is_null();
}

// Runs detached because the callers are plain functions that cannot await. Without an analytics
// service the event is dropped.
void logInBackground(IAnalyticsService* analytics, const QString& name) {
    if (analytics != nullptr) {
        runDetached(analytics->logEvent(name, Json::object()));
    }
}

}  // namespace

// The base is built before the members, so restoredState borrows the service from the parameter,
// which still owns it at that point; the move into analytics_ happens afterwards.
ExternalAuthenticationBloc::ExternalAuthenticationBloc(
    std::shared_ptr<IAnalyticsService> analytics,
    std::shared_ptr<IExternalAuthenticationRepository> repository,
    std::shared_ptr<SignInUseCase> signIn, std::shared_ptr<SignOutUseCase> signOut)
    : Bloc(restoredState(analytics.get())),
      analytics_(std::move(analytics)),
      repository_(std::move(repository)),
      signIn_(std::move(signIn)),
      signOut_(std::move(signOut)) {
    // The signal reports later changes only, so the starting state is written here. A stored form
    // that could not be read is thereby replaced at once: the initial state is written as
    // {"isAuthenticated": false}, and the next start reads it as unauthenticated.
    persist();
    QObject::connect(this, &StateHolderBase::stateChanged, this, [this] { persist(); });
    listenToStatusStream();
}

QMetaObject::Connection ExternalAuthenticationBloc::listen(QObject* receiver,
                                                           std::function<void(Status)> listener) {
    // The receiver is the context of the connection, so Qt ends it when either the receiver or
    // this holder is destroyed. The listener is not called with the status held at the time of
    // connecting; a caller that needs it must read it separately.
    return QObject::connect(
        this, &StateHolderBase::stateChanged, receiver,
        [this, listener = std::move(listener)] { listener(shellStatusOf(state().status)); });
}

void ExternalAuthenticationBloc::requestLogout() {
    add(AuthenticationLogoutRequested{});
}

std::optional<QString> ExternalAuthenticationBloc::signedInOid() const {
    if (state().status != AuthenticationStatus::authenticated || !state().user) {
        return std::nullopt;
    }
    return state().user->oid();
}

Json ExternalAuthenticationBloc::toJson(const AuthenticationState& state) {
    Json json = Json::object();
    if (state.status == AuthenticationStatus::authenticated && state.user) {
        json[kUserOid] = state.user->oid();
        json[kName] = state.user->name();
        json[kIsAuthenticated] = true;
    } else {
        // Initial, authenticating and failure are not told apart here: each of them comes back as
        // unauthenticated after a restart, and the failure message is not kept.
        json[kIsAuthenticated] = false;
    }
    return json;
}

std::optional<AuthenticationState> ExternalAuthenticationBloc::fromJson(
    const Json& json, IAnalyticsService* analytics) {
    if (!json.is_object() || !json.contains(kIsAuthenticated)
        || !json[kIsAuthenticated].is_boolean()) {
        return std::nullopt;
    }
    if (!json[kIsAuthenticated].get<bool>()) {
        return stateOf(AuthenticationStatus::unauthenticated);
    }
    std::optional<QString> oid;
    std::optional<QString> name;
    try {
        oid = json::stringOrNull(json, kUserOid);
        name = json::stringOrNull(json, kName);
    } catch (const JsonTypeError&) {
        return std::nullopt;
    }
    // The oid is tested first, so a form that lacks both members logs and reports the oid alone.
    if (!oid) {
        logInBackground(analytics, kStoredOidNullEvent);
        return AuthenticationState::failure(kStoredOidNull, ErrorType::invalidJson);
    }
    if (!name) {
        logInBackground(analytics, kStoredNameNullEvent);
        return AuthenticationState::failure(kStoredNameNull, ErrorType::invalidJson);
    }
    return AuthenticationState{.status = AuthenticationStatus::authenticated,
                               .user = User(std::nullopt, *oid, *name)};
}

QCoro::Task<void> ExternalAuthenticationBloc::close() {
    // Lowered before the await, so a status the repository still sends while it is being disposed
    // is ignored by the stream listener.
    followingStatuses_ = false;
    co_await repository_->dispose();
}

// The event variant has two alternatives, so whatever is not a status change is a sign-out
// request. A third alternative would also end in signOut() unless it gets a branch of its own.
QCoro::Task<void> ExternalAuthenticationBloc::onEvent(AuthenticationEvent event) {
    if (const auto* changed = std::get_if<AuthenticationStatusChanged>(&event)) {
        co_await onStatusChanged(changed->status);
    } else {
        co_await signOut();
    }
}

// Static because it runs while the base is under construction, before any member exists. No
// installed store, nothing stored and an unreadable form all give the default state, whose status
// is initial.
AuthenticationState ExternalAuthenticationBloc::restoredState(IAnalyticsService* analytics) {
    const PersistedStateStore* store = PersistedStateStore::installed();
    if (store == nullptr) {
        return {};
    }
    const std::optional<Json> stored = store->read(kStorageKey);
    if (!stored) {
        return {};
    }
    return fromJson(*stored, analytics).value_or(AuthenticationState{});
}

// Checks in order that the token is there, then its oid claim, then its name claim, and only then
// reads the user from the same claims. Both exception types caught below become a failure state,
// so an unreadable token does not leave the holder in authenticating.
AuthenticationState ExternalAuthenticationBloc::stateAfterSignIn(const oauth::Token& token) {
    if (!token.accessToken) {
        return AuthenticationState::failure(kAccessTokenNull, ErrorType::unexpectedError);
    }
    try {
        const Json claims = JwtDecoder::decodePayload(*token.accessToken);
        if (isAbsentOrNull(claims, kOidClaim)) {
            return AuthenticationState::failure(kOidNullAfterSignIn, ErrorType::unexpectedError);
        }
        if (isAbsentOrNull(claims, kNameClaim)) {
            return AuthenticationState::failure(kNameNullAfterSignIn, ErrorType::unexpectedError);
        }
        return AuthenticationState{.status = AuthenticationStatus::authenticated,
                                   .user = User::fromJson(claims)};
    } catch (const Exception&) {
        return AuthenticationState::failure(kClaimsUnreadable, ErrorType::unexpectedError);
    } catch (const JsonTypeError&) {
        return AuthenticationState::failure(kClaimsUnreadable, ErrorType::unexpectedError);
    }
}

// Only an AuthenticationFailure brings an error type of its own; another kind of failure counts as
// unexpectedError. The type goes into the state twice, as a value and as text at the start of the
// message.
AuthenticationState ExternalAuthenticationBloc::stateAfterFailure(const AnyFailure& failure) {
    const auto* signInFailure = failure.as<AuthenticationFailure>();
    const ErrorType errorType =
        signInFailure != nullptr ? signInFailure->errorType() : ErrorType::unexpectedError;
    return AuthenticationState::failure(QStringLiteral("error type :") + oauth::toString(errorType)
                                            + QStringLiteral(" error message ") + failure.message(),
                                        errorType);
}

// A status is treated as a request as much as a report: authenticating does not just set the state
// but runs the whole sign-in, and the event is finished only when that ends.
QCoro::Task<void> ExternalAuthenticationBloc::onStatusChanged(AuthenticationStatus status) {
    switch (status) {
        case AuthenticationStatus::initial:
        case AuthenticationStatus::unauthenticated:
            emitState(stateOf(status));
            break;
        case AuthenticationStatus::authenticating:
            co_await signIn();
            break;
        // Nothing is emitted, because the event carries no user. An authenticated state comes only
        // from a decoded token or from the stored form.
        case AuthenticationStatus::authenticated:
            break;
        case AuthenticationStatus::failure:
            emitState(AuthenticationState::failure(kManualFailure, ErrorType::unexpectedError));
            break;
    }
}

QCoro::Task<void> ExternalAuthenticationBloc::signIn() {
    // Goes out before the await, so listeners see the sign-in under way while the use case runs.
    // One of the two branches below then replaces it.
    emitState(stateOf(AuthenticationStatus::authenticating));
    const SignInUseCase::Result result = co_await signIn_->call(NoParams{});
    if (result.isLeft()) {
        emitState(stateAfterFailure(result.left()));
    } else {
        emitState(stateAfterSignIn(result.right()));
    }
}

QCoro::Task<void> ExternalAuthenticationBloc::signOut() {
    // The state follows through the unauthenticated status that the sign-out puts on the stream.
    co_await signOut_->call(NoParams{});
}

// The listener is held by the repository's stream and can outlast this holder. The QPointer
// becomes null when the holder is destroyed, so a late status is dropped instead of reaching a
// dead object. Statuses are added as events rather than emitted, which puts them on the same path
// as those from the screens.
void ExternalAuthenticationBloc::listenToStatusStream() {
    repository_->status().listen([bloc = QPointer(this)](const AuthenticationStatus& status) {
        if (bloc && bloc->followingStatuses_) {
            bloc->add(AuthenticationStatusChanged{status});
        }
    });
}

// Writes whatever state() holds at the time of the call, so it must run after the new state is in
// place. Without an installed store nothing is remembered.
void ExternalAuthenticationBloc::persist() const {
    PersistedStateStore* store = PersistedStateStore::installed();
    if (store == nullptr) {
        return;
    }
    try {
        store->write(kStorageKey, toJson(state()));
    } catch (const Exception& error) {
        // Losing the remembered state only costs a sign-in at the next start.
        CrashReporter::recordException(error);
    }
}

}  // namespace tarnwell
