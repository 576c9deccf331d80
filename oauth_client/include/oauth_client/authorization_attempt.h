#pragma once

#include <QFuture>
#include <QPromise>
#include <QString>
#include <QUrl>
#include <optional>

#include "oauth_client/redirect_address.h"

namespace tarnwell::oauth {

// The wait of one authorization step: it ends at the first redirect or when the window closes,
// whichever comes first; later events change nothing. A redirect counts only with the state
// this attempt sent.
class AuthorizationAttempt {
public:
    AuthorizationAttempt(RedirectAddress redirect, QString state);

    // Every address the window is about to load.
    void onUrlRequest(const QUrl& address);
    void onClosed();

    bool isWindowClosed() const { return windowClosed_; }
    // The code, or nothing when the window closed first or the redirect brought none.
    QFuture<std::optional<QString>> code() { return promise_.future(); }

private:
    void end(std::optional<QString> code);

    RedirectAddress redirect_;
    QString state_;
    QPromise<std::optional<QString>> promise_;
    bool ended_ = false;
    bool windowClosed_ = false;
};

}  // namespace tarnwell::oauth
