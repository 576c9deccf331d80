#pragma once

#include <QNetworkAccessManager>
#include <QObject>

#include "oauth_client/i_web_window.h"
#include "oauth_client/web_window_options.h"

namespace tarnwell::oauth::testing {

// A sign-in window without a browser: it follows the authorize address over HTTP, through
// redirects and the sign-in page's automatic refresh, reporting each address before it goes
// there, and stops at the redirect address without sending anything to it, as the real window
// does. Its cookies are those of the network access manager it is given.
class HttpFollowingWebWindow final : public IWebWindow {
public:
    struct Behaviour {
        // Closes the window, as a user would, when a sign-in page shows instead of going on.
        bool closeOnSignInPage = false;
        // Reports the redirect with a state of its own, as a forged redirect would carry.
        bool forgeState = false;
    };

    HttpFollowingWebWindow(QNetworkAccessManager& network, WebWindowOptions options,
                           Behaviour behaviour);

    void setUrlRequestListener(UrlRequestListener listener) override;
    void setClosedListener(ClosedListener listener) override;
    [[nodiscard]] QCoro::Task<void> loadUrl(QUrl address) override;
    [[nodiscard]] QCoro::Task<void> close() override;

    int signInPagesSeen() const { return signInPagesSeen_; }

private:
    void navigate(const QUrl& address);
    void arrive(QNetworkReply* reply);
    void closeWindow();
    QUrl reported(const QUrl& address) const;
    bool isRedirect(const QUrl& address) const;

    QNetworkAccessManager& network_;
    WebWindowOptions options_;
    Behaviour behaviour_;
    UrlRequestListener urlRequestListener_;
    ClosedListener closedListener_;
    bool closed_ = false;
    int signInPagesSeen_ = 0;
    // Ends the window's pending callbacks with it.
    QObject context_;
};

}  // namespace tarnwell::oauth::testing
