/*
 * Walks a sign-in over HTTP one address at a time. navigate reports an address and fetches it,
 * arrive looks for the next address in the reply and hands it back to navigate. The chain ends at
 * the redirect address, at a page without a refresh, or when the window closes. Deferred calls and
 * replies go through context_, and closed_ is checked whenever one arrives, so nothing continues
 * after closing.
 */
#include "http_following_web_window.h"

#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrlQuery>

#include "oauth_client/redirect_address.h"

namespace tarnwell::oauth::testing {

namespace {

// The target of a page's <meta http-equiv="refresh" content="0; url=...">.
std::optional<QString> refreshTarget(const QByteArray& page) {
    // Matches only this attribute order and spacing, with double quotes. A page with content="0;
    // url=/next?a=1&amp;b=2" gives "/next?a=1&b=2".
    static const QRegularExpression refresh(
        QStringLiteral(R"re(http-equiv="refresh" content="\d+; url=([^"]+)")re"));
    const QRegularExpressionMatch match = refresh.match(QString::fromUtf8(page));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    QString target = match.captured(1);
    // The target stands in an HTML attribute, where "&" is escaped; left so, the parameter names
    // after the first would be wrong.
    target.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return target;
}

}  // namespace

HttpFollowingWebWindow::HttpFollowingWebWindow(QNetworkAccessManager& network,
                                               WebWindowOptions options, Behaviour behaviour)
    : network_(network), options_(std::move(options)), behaviour_(behaviour) {
}

void HttpFollowingWebWindow::setUrlRequestListener(UrlRequestListener listener) {
    urlRequestListener_ = std::move(listener);
}

void HttpFollowingWebWindow::setClosedListener(ClosedListener listener) {
    closedListener_ = std::move(listener);
}

QCoro::Task<void> HttpFollowingWebWindow::loadUrl(QUrl address) {
    // Queued, so the listener first hears of an address after loadUrl has returned to its caller.
    QMetaObject::invokeMethod(
        &context_, [this, address] { navigate(address); }, Qt::QueuedConnection);
    co_return;
}

QCoro::Task<void> HttpFollowingWebWindow::close() {
    closeWindow();
    co_return;
}

bool HttpFollowingWebWindow::isRedirect(const QUrl& address) const {
    return RedirectAddress(options_.redirectUrl).matches(address);
}

QUrl HttpFollowingWebWindow::reported(const QUrl& address) const {
    // Only the redirect address is ever altered; the pages before it are reported as they are.
    if (!behaviour_.forgeState || !isRedirect(address)) {
        return address;
    }
    QUrl forged = address;
    QUrlQuery query(address);
    // Replaces the state and keeps the other parameters: "?code=a&state=s" becomes
    // "?code=a&state=forged".
    query.removeAllQueryItems(QStringLiteral("state"));
    query.addQueryItem(QStringLiteral("state"), QStringLiteral("forged"));
    forged.setQuery(query);
    return forged;
}

void HttpFollowingWebWindow::navigate(const QUrl& address) {
    if (closed_) {
        return;
    }
    if (urlRequestListener_) {
        urlRequestListener_(reported(address));
    }
    // closed_ is tested again because the listener just called may have closed the window.
    if (closed_ || isRedirect(address)) {
        return;
    }
    QNetworkRequest request(address);
    // Qt would otherwise follow redirects itself, so the addresses in between would go unreported
    // and the redirect address would be fetched.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network_.get(request);
    QObject::connect(reply, &QNetworkReply::finished, &context_, [this, reply] { arrive(reply); });
}

void HttpFollowingWebWindow::arrive(QNetworkReply* reply) {
    // Scheduled first so that every return below frees the reply; it stays readable until control
    // is back in the event loop.
    reply->deleteLater();
    if (closed_) {
        return;
    }
    // A reply without a status gives 0 here and is then treated like a page.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QUrl here = reply->url();
    if (status >= 300 && status < 400) {
        // Location may be relative, so it is resolved against the address that answered.
        navigate(here.resolved(QUrl::fromEncoded(reply->rawHeader("Location"))));
        return;
    }
    const std::optional<QString> next = refreshTarget(reply->readAll());
    if (!next) {
        return;
    }
    // Any page with a refresh counts as a sign-in page, including one on which the window then
    // closes.
    ++signInPagesSeen_;
    if (behaviour_.closeOnSignInPage) {
        closeWindow();
        return;
    }
    navigate(here.resolved(QUrl::fromEncoded(next->toUtf8())));
}

void HttpFollowingWebWindow::closeWindow() {
    if (closed_) {
        return;
    }
    // Set at once, while the listener is told later from the event loop. A second close therefore
    // does nothing, and the listener is never called from inside close.
    closed_ = true;
    QMetaObject::invokeMethod(
        &context_,
        [this] {
            if (closedListener_) {
                closedListener_();
            }
        },
        Qt::QueuedConnection);
}

}  // namespace tarnwell::oauth::testing
