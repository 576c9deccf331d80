#pragma once

#include <QByteArray>
#include <QDateTime>

namespace tarnwell::mapview {

// A tile body as the disk cache keeps it, with what revalidating it needs.
struct TileCacheRecord {
    static constexpr qint64 kDefaultLifetimeSeconds = 7 * 24 * 3600;

    QByteArray body;
    QByteArray etag;
    QByteArray lastModified;
    QDateTime expires;

    bool isStale(const QDateTime& now) const { return !expires.isValid() || now >= expires; }

    // When a tile fetched at `now` goes stale: after Cache-Control's max-age, else seven days.
    static QDateTime expiryFrom(const QByteArray& cacheControl, const QDateTime& now);
};

}  // namespace tarnwell::mapview
