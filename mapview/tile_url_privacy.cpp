#include "mapview/tile_url_privacy.h"

#include <QCryptographicHash>
#include <QUrlQuery>

namespace tarnwell::mapview {
namespace {

constexpr auto kKeyItem = "key";

}  // namespace

QString TileUrlPrivacy::forLog(const QUrl& url) {
    QUrlQuery query(url);
    if (!query.hasQueryItem(QLatin1String(kKeyItem))) {
        return url.toString();
    }
    query.removeAllQueryItems(QLatin1String(kKeyItem));
    query.addQueryItem(QLatin1String(kKeyItem), QStringLiteral("…"));
    QUrl redacted(url);
    redacted.setQuery(query);
    redacted.setUserInfo({});
    return redacted.toString();
}

QUrl TileUrlPrivacy::withoutKey(const QUrl& url) {
    QUrlQuery query(url);
    query.removeAllQueryItems(QLatin1String(kKeyItem));
    QUrl stripped(url);
    // A null string drops the "?" too, so a URL without other items hashes as if it had no key.
    stripped.setQuery(query.isEmpty() ? QString() : query.query(QUrl::FullyEncoded));
    return stripped;
}

QString TileUrlPrivacy::cacheFileName(const QUrl& url) {
    const QByteArray text = withoutKey(url).toEncoded();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

}  // namespace tarnwell::mapview
