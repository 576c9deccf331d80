/*
 * Runs the sign-in by joining the stored token record, the window step that yields a code and the
 * token endpoint requests. login() tries the stored access token, then the refresh token, and
 * opens the window last; getAccessToken() and refreshToken() do without the window. They all work
 * on the one stored record, loading it anew on each call, and pendingLookup_ joins overlapping
 * calls of getAccessToken().
 */
#include "oauth_client/mobile_oauth.h"

#include <QCoroFuture>
#include <QPromise>
#include <exception>

#include "oauth_client/aad_oauth_failure.h"

namespace tarnwell::oauth {

MobileOAuth::MobileOAuth(const Config& config, OAuthPlatform platform)
    : authStorage_(std::move(platform.secureStore), config.tokenIdentifier),
      requestCode_(config, std::move(platform.windows), std::move(platform.cookies),
                   std::move(platform.dataFolder)),
      requestToken_(config),
      settings_(std::move(platform.settings)) {
}

QCoro::Task<TokenResult> MobileOAuth::login() {
    co_await removeOldTokenOnFirstLogin();
    TokenResult result = co_await authorization();
    co_return result;
}

QCoro::Task<void> MobileOAuth::removeOldTokenOnFirstLogin() {
    // Only the key's presence counts: a token and cookies left by an earlier installation go.
    const QString key = QString::fromLatin1(kFreshInstallKey);
    if (settings_->containsKey(key)) {
        co_return;
    }
    co_await logout();
    // Set only once logout() has succeeded; if that throws, the next login cleans up again.
    settings_->setBool(key, false);
}

QCoro::Task<TokenResult> MobileOAuth::authorization() {
    Token token = co_await authStorage_.loadTokenFromCache();
    if (token.hasValidAccessToken()) {
        co_return token;
    }
    if (token.refreshToken) {
        const QString refreshToken = *token.refreshToken;
        TokenResult renewed = co_await requestToken_.requestRefreshToken(refreshToken);
        // The reason of a failed renewal is not passed on: any failure, a lost connection
        // included, leads to the window.
        if (renewed) {
            token = std::move(*renewed);
        } else {
            token.accessToken.reset();
        }
    }
    // Checked again because even a successful renewal may bring a record without a usable access
    // token.
    if (!token.hasValidAccessToken()) {
        TokenResult authorized = co_await performFullAuthFlow();
        if (!authorized) {
            // Nothing is saved on this path, so a cancelled sign-in leaves the stored record as it
            // was.
            co_return authorized;
        }
        token = std::move(*authorized);
    }
    co_await authStorage_.saveTokenToCache(token);
    co_return token;
}

QCoro::Task<TokenResult> MobileOAuth::performFullAuthFlow() {
    const std::optional<AuthorizationCode> code = co_await requestCode_.requestCode();
    if (!code) {
        TokenResult denied = std::unexpected(
            AadOauthFailure(ErrorType::accessDeniedOrAuthenticationCanceled,
                            QStringLiteral("Access denied or authentication canceled.")));
        co_return denied;
    }
    // The verifier must come from the same attempt as the code, which is why the two travel
    // together.
    TokenResult exchanged = co_await requestToken_.requestToken(code->code, code->codeVerifier);
    co_return exchanged;
}

QCoro::Task<std::optional<QString>> MobileOAuth::getAccessToken() {
    if (pendingLookup_) {
        // A copy, because the caller that runs the lookup resets pendingLookup_ before it settles
        // the promise.
        QFuture<std::optional<QString>> pending = *pendingLookup_;
        const std::optional<QString> shared = co_await pending;
        co_return shared;
    }
    QPromise<std::optional<QString>> promise;
    promise.start();
    // Set before the first wait, so that a call made while the lookup is suspended finds it.
    pendingLookup_ = promise.future();

    std::optional<QString> accessToken;
    std::exception_ptr failure;
    try {
        accessToken = co_await lookUpAccessToken();
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared on every path, so that a failed lookup does not hold up the next one.
    pendingLookup_.reset();
    // The failure goes to the waiting callers through the promise and to this caller through the
    // rethrow.
    if (failure) {
        promise.setException(failure);
        promise.finish();
        std::rethrow_exception(failure);
    }
    // pendingLookup_ is already empty here, so a waiter that resumes and asks again starts a new
    // lookup.
    promise.addResult(accessToken);
    promise.finish();
    co_return accessToken;
}

QCoro::Task<std::optional<QString>> MobileOAuth::lookUpAccessToken() {
    const Token cached = co_await authStorage_.loadTokenFromCache();
    std::optional<QString> accessToken;
    if (cached.hasValidAccessToken()) {
        accessToken = cached.accessToken;
        co_return accessToken;
    }
    // The result is not needed: refreshToken() stores what it ends with, and after a failed
    // renewal that record has no access token, so the second load yields nothing.
    co_await refreshToken();
    const Token renewed = co_await authStorage_.loadTokenFromCache();
    accessToken = renewed.accessToken;
    co_return accessToken;
}

QCoro::Task<TokenResult> MobileOAuth::refreshToken() {
    Token token = co_await authStorage_.loadTokenFromCache();
    if (!token.hasValidAccessToken()) {
        token.accessToken.reset();
    }
    // A stored refresh token is used even while the access token is still valid.
    if (token.refreshToken) {
        const QString refreshToken = *token.refreshToken;
        TokenResult renewed = co_await requestToken_.requestRefreshToken(refreshToken);
        if (renewed) {
            token = std::move(*renewed);
        } else {
            token.accessToken.reset();
        }
    }
    // Written even when nothing changed: with nothing stored that is "{}".
    co_await authStorage_.saveTokenToCache(token);
    co_return token;
}

QCoro::Task<void> MobileOAuth::logout() {
    // The record goes first, so a failure to clear the cookies still leaves no token stored.
    co_await authStorage_.clear();
    co_await requestCode_.clearCookies();
}

}  // namespace tarnwell::oauth
