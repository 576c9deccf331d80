/*
 * Makes mailto and tel URLs from plain text and hands an address to the URL opener in a detached
 * coroutine.
 */
#include "contact_address.h"

#include "core/presentation/utils/detached_task.h"
#include "core/presentation/utils/url_opener.h"

namespace tarnwell {

namespace {

QUrl addressOf(const QString& scheme, const QString& value, bool lowerCased) {
    QUrl url;
    url.setScheme(scheme);
    // Decoded mode takes the value literally: a ? or # stays in the path instead of starting a
    // query or fragment.
    url.setPath(lowerCased ? value.toLower() : value, QUrl::DecodedMode);
    return url;
}

// Takes the address by value, so the coroutine frame owns it while the open is suspended.
[[nodiscard]] QCoro::Task<void> openAddress(QUrl address) {
    // When no application handles the address, nothing is shown.
    static_cast<void>(co_await UrlOpener::open(std::move(address)));
}

}  // namespace

QUrl ContactAddress::mailto(const QString& address, bool lowerCased) {
    return addressOf(QStringLiteral("mailto"), address, lowerCased);
}

QUrl ContactAddress::tel(const QString& number, bool lowerCased) {
    return addressOf(QStringLiteral("tel"), number, lowerCased);
}

void ContactAddress::open(QObject* owner, const QUrl& address) {
    runDetached(owner, openAddress(address));
}

}  // namespace tarnwell
