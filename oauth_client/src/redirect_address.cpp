/*
 * Decides whether a requested URL goes to the configured redirect address by comparing scheme,
 * host and effective port.
 */
#include "oauth_client/redirect_address.h"

namespace tarnwell::oauth {

namespace {

// An explicit port wins. Without one, https counts as 443 and http as 80, so an https address with
// :443 equals one without it.
int effectivePort(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    const int defaultPort = scheme == QLatin1String("https")  ? 443
                            : scheme == QLatin1String("http") ? 80
                                                              : -1;
    return url.port(defaultPort);
}

}  // namespace

RedirectAddress::RedirectAddress(const QString& address) : url_(address, QUrl::StrictMode) {
}

bool RedirectAddress::matches(const QUrl& address) const {
    // QUrl gives scheme and host in lower case.
    return address.isValid() && url_.isValid() && address.scheme() == url_.scheme()
           && address.host() == url_.host() && effectivePort(address) == effectivePort(url_);
}

}  // namespace tarnwell::oauth
