/*
 * Compares addresses by scheme, host and port in effect; path, query and fragment play no part.
 */
#include "blocked_origin.h"

namespace tarnwell::plugins {

namespace {

// Fills in the scheme's default, so https without a port equals https with port 443. Other schemes
// give -1 when no port is written.
int effectivePort(const QUrl& url) {
    const int defaultPort = url.scheme() == QLatin1String("https")  ? 443
                            : url.scheme() == QLatin1String("http") ? 80
                                                                    : -1;
    return url.port(defaultPort);
}

}  // namespace

bool BlockedOrigin::matches(const QUrl& address) const {
    // QUrl keeps scheme and host in lower case.
    return address.scheme() == address_.scheme() && address.host() == address_.host()
           && effectivePort(address) == effectivePort(address_);
}

}  // namespace tarnwell::plugins
