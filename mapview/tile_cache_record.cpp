/*
 * Works out when a fetched tile goes stale from the first usable max-age in its Cache-Control
 * header.
 */
#include "mapview/tile_cache_record.h"

namespace tarnwell::mapview {

QDateTime TileCacheRecord::expiryFrom(const QByteArray& cacheControl, const QDateTime& now) {
    for (const QByteArray& rawDirective : cacheControl.split(',')) {
        const QByteArray directive = rawDirective.trimmed().toLower();
        if (directive.startsWith("max-age=")) {
            bool ok = false;
            const qint64 seconds = directive.mid(8).toLongLong(&ok);
            // An unreadable or negative age is passed over, so a later directive can still count.
            if (ok && seconds >= 0) {
                return now.addSecs(seconds);
            }
        }
    }
    return now.addSecs(kDefaultLifetimeSeconds);
}

}  // namespace tarnwell::mapview
