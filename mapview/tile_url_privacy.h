#pragma once

#include <QString>
#include <QUrl>

namespace tarnwell::mapview {

// What may be written about a tile URL: its API key (the `key` query item) never reaches a file
// name, a file or a log line.
class TileUrlPrivacy {
public:
    // The URL with its `key` value replaced by "…", for log lines.
    static QString forLog(const QUrl& url);
    // The cache file name of a tile: the SHA-256 (hex) of the URL without its `key` item, so
    // that a new key keeps the cache and a name is never taken from the URL itself.
    static QString cacheFileName(const QUrl& url);
    // The URL with its `key` item removed.
    static QUrl withoutKey(const QUrl& url);
};

}  // namespace tarnwell::mapview
