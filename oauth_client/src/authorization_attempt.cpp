/*
 * Turns the events of one sign-in window into a single outcome: the code of the redirect, or
 * nothing. Both event handlers lead to end(), which settles the promise once, so the first event
 * that counts decides.
 */
#include "oauth_client/authorization_attempt.h"

#include <QUrlQuery>

#include "oauth_client/oauth_log.h"

namespace tarnwell::oauth {

AuthorizationAttempt::AuthorizationAttempt(RedirectAddress redirect, QString state)
    : redirect_(std::move(redirect)), state_(std::move(state)) {
    promise_.start();
}

void AuthorizationAttempt::onUrlRequest(const QUrl& address) {
    if (ended_ || !redirect_.matches(address)) {
        return;
    }
    const QUrlQuery query(address);
    // The state is checked before the code is looked at, so a redirect with a foreign state ends
    // the attempt even if it carries a code.
    if (query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != state_) {
        // Not the answer to this attempt's request: a forged or stale redirect.
        qCWarning(oauthLog) << "A redirect with a state this sign-in did not send was refused";
        end(std::nullopt);
        return;
    }
    if (!query.hasQueryItem(QStringLiteral("code"))) {
        end(std::nullopt);
        return;
    }
    end(query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded));
}

void AuthorizationAttempt::onClosed() {
    windowClosed_ = true;
    end(std::nullopt);
}

void AuthorizationAttempt::end(std::optional<QString> code) {
    // Closing the window after a redirect comes here too; the first outcome stands.
    if (ended_) {
        return;
    }
    ended_ = true;
    promise_.addResult(std::move(code));
    promise_.finish();
}

}  // namespace tarnwell::oauth
