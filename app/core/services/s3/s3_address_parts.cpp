/*
 * Checks bucket names, regions and object keys by their characters and segments alone. The checks
 * change and decode nothing: they answer yes or no, and an empty text is refused by each.
 */
#include "s3_address_parts.h"

#include <QStringList>

namespace tarnwell {

namespace {

bool isDotSegment(const QString& segment) {
    return segment == QLatin1String(".") || segment == QLatin1String("..");
}

}  // namespace

bool S3AddressParts::isPlainPath(const QString& path) {
    // Empty parts are kept by split(), so "/a", "a//b" and "a/" each yield an empty segment and
    // are refused, as is an empty path. A name like "..a" passes, since only whole segments are
    // compared.
    const QStringList segments = path.split(QLatin1Char('/'));
    for (const QString& segment : segments) {
        if (segment.isEmpty() || isDotSegment(segment)) {
            return false;
        }
    }
    return true;
}

bool S3AddressParts::isPlainBucket(const QString& bucket) {
    if (bucket.isEmpty() || isDotSegment(bucket)) {
        return false;
    }
    for (const QChar character : bucket) {
        const char16_t code = character.unicode();
        // Explicit ASCII ranges, because QChar's own letter test would also accept letters such as
        // "é".
        const bool allowed = (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z')
                             || (code >= u'0' && code <= u'9') || code == u'.' || code == u'-'
                             || code == u'_';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

bool S3AddressParts::isPlainRegion(const QString& region) {
    if (region.isEmpty()) {
        return false;
    }
    for (const QChar character : region) {
        const char16_t code = character.unicode();
        if (!((code >= u'a' && code <= u'z') || (code >= u'0' && code <= u'9') || code == u'-')) {
            return false;
        }
    }
    return true;
}

}  // namespace tarnwell
