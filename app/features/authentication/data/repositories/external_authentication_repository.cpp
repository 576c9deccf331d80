/*
 * Signs in and out through the OAuth client, hands out access tokens and turns the outcomes into
 * Either values. externalLogin wraps loginAndReport, so that a thrown std::exception becomes an
 * AuthenticationFailure just like a failure the client answers with. getAuthenticatedToken asks
 * the client for a token first; after a sign-in of its own it compares the new token's account
 * with the signed-in one, and on a mismatch clears the registration and logs out. Analytics events
 * run detached, so no sign-in waits for them.
 */
#include "external_authentication_repository.h"

#include "core/error/exception.h"
#include "core/presentation/utils/detached_task.h"
#include "core/utils/crash_reporter.h"
#include "features/authentication/data/datasources/jwt_decoder.h"
#include "features/authentication/domain/failures/no_token_found_failure.h"

namespace tarnwell {

namespace {

const QString kStartingLogin = QStringLiteral("starting_login_azure_ad");
const QString kLoginFailed = QStringLiteral("failure_login_azure_ad_from_ad");
const QString kLoginThrew = QStringLiteral("failure_login_azure_ad_from_ad_with_exceptions");

Json errorParameter(const QString& error) {
    Json parameters = Json::object();
    parameters["error"] = error;
    return parameters;
}

}  // namespace

ExternalAuthenticationRepository::ExternalAuthenticationRepository(
    std::shared_ptr<oauth::AadOAuth> client,
    std::shared_ptr<IStreamManager<AuthenticationStatus>> statusStream,
    std::shared_ptr<IAnalyticsService> analytics,
    std::shared_ptr<ClearRegistrationLocalStorageUseCase> clearRegistration, Hooks hooks)
    : IExternalAuthenticationRepository(std::move(statusStream)),
      client_(std::move(client)),
      analytics_(std::move(analytics)),
      clearRegistration_(std::move(clearRegistration)),
      hooks_(std::move(hooks)) {
}

QCoro::Task<Either<AuthenticationFailure, oauth::Token>>
ExternalAuthenticationRepository::externalLogin() {
    QString errorText;
    try {
        // Awaited inside the try on purpose: handing the task back unawaited would let its
        // exceptions pass this handler and reach the caller.
        co_return co_await loginAndReport();
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        errorText = exceptionText(error);
    }
    // Reached only after an exception, as the try block returns otherwise. The client's error type
    // is unknown here, so unexpectedError stands in for it.
    logEvent(kLoginThrew, errorParameter(errorText));
    statusStream().add(AuthenticationStatus::failure);
    AuthenticationFailure failure(errorText, QString(), oauth::ErrorType::unexpectedError);
    co_return Left(std::move(failure));
}

QCoro::Task<Either<AuthenticationFailure, oauth::Token>>
ExternalAuthenticationRepository::loginAndReport() {
    logEvent(kStartingLogin);
    const oauth::TokenResult result = co_await client_->login();
    // The status is added last: the sign-in state holder resumes with this answer before the
    // stream delivers the status, so the holder's own outcome comes first.
    if (result.has_value()) {
        statusStream().add(AuthenticationStatus::authenticated);
        oauth::Token token = *result;
        co_return Right(std::move(token));
    }
    const oauth::Failure& clientFailure = result.error();
    logEvent(kLoginFailed,
             errorParameter(QStringLiteral("error type ") + toString(clientFailure.errorType())
                            + QStringLiteral(" error message: ") + clientFailure.message()));
    statusStream().add(AuthenticationStatus::failure);
    AuthenticationFailure failure(clientFailure.message(), QString(), clientFailure.errorType());
    co_return Left(std::move(failure));
}

QCoro::Task<Either<AnyFailure, QString>> ExternalAuthenticationRepository::getAuthenticatedToken() {
    std::optional<QString> token = co_await client_->getAccessToken();
    // An empty token counts as none and leads to the sign-in below. A usable one is returned
    // without the account check.
    if (isUsable(token)) {
        QString found = *token;
        co_return Right(std::move(found));
    }
    // May open the sign-in window; what it answers shows in the next lookup.
    co_await client_->login();
    token = co_await client_->getAccessToken();
    NoTokenFoundFailure noToken;
    if (!isUsable(token)) {
        co_return Left(std::move(noToken));
    }
    if (!belongsToSignedInAccount(*token)) {
        // The registration goes before the sign-out, as in SignOutUseCase. Both results are
        // ignored and the caller gets the no-token failure, but an exception from the clearing
        // would skip the logout.
        co_await clearRegistration_->call(NoParams{});
        co_await logOut();
        co_return Left(std::move(noToken));
    }
    QString found = *token;
    co_return Right(std::move(found));
}

QCoro::Task<Either<AnyFailure, User>> ExternalAuthenticationRepository::getAuthenticatedUser() {
    const std::optional<QString> token = co_await client_->getAccessToken();
    if (!token) {
        NoTokenFoundFailure noToken;
        co_return Left(std::move(noToken));
    }
    User user = User::fromJson(JwtDecoder::decodePayload(*token));
    co_return Right(std::move(user));
}

QCoro::Task<Either<AnyFailure, Unit>> ExternalAuthenticationRepository::logOut() {
    co_await client_->logout();
    statusStream().add(AuthenticationStatus::unauthenticated);
    // The hook is optional, and calling an empty std::function would throw after the status has
    // already been added.
    if (hooks_.resetRegistrationCheck) {
        hooks_.resetRegistrationCheck();
    }
    co_return Right();
}

bool ExternalAuthenticationRepository::isUsable(const std::optional<QString>& token) {
    return token.has_value() && !token->isEmpty();
}

void ExternalAuthenticationRepository::logEvent(const QString& name, Json parameters) const {
    if (analytics_) {
        runDetached(analytics_->logEvent(name, std::move(parameters)));
    }
}

bool ExternalAuthenticationRepository::belongsToSignedInAccount(const QString& token) const {
    // Without the hook, or while signed out, there is no account to compare with and the token is
    // accepted.
    const std::optional<QString> signedIn =
        hooks_.signedInOid ? hooks_.signedInOid() : std::nullopt;
    if (!signedIn) {
        return true;
    }
    try {
        const Json claims = JwtDecoder::decodePayload(token);
        const auto oid = claims.find("oid");
        // The order matters: the claim must exist and be a string before it is read as one. With
        // "a1" signed in, a claim of "a1" matches, while "b2", a number or a missing claim does
        // not.
        return oid != claims.end() && oid->is_string() && oid->get<QString>() == *signedIn;
    } catch (const Exception&) {
        // A token whose account cannot be told is not sent in the signed-in account's name.
        return false;
    }
}

}  // namespace tarnwell
