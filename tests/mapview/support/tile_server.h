#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <optional>

#include "dev_server_process.h"
#include "mapview/tile_id.h"
#include "mapview/tile_loader.h"

namespace tarnwell::mapview::testing {

// The local server's satellite basemap, started for a test.
class TileServer {
public:
    static constexpr auto kKey = "harrowgate-maps-4c1e9b72";
    static constexpr auto kTilePathPrefix = "/maps/v0/maps/HarrowgateSatellite/tiles/";

    TileServer() { process.start(); }

    // "http://127.0.0.1:<port>/maps/…/tiles/{z}/{x}/{y}?key=…"
    QString urlTemplate() const;
    QUrl urlFor(const TileId& tile) const;

    // A tile request as the server received it.
    struct Request {
        TileId tile;
        QString userAgent;
        QString ifNoneMatch;
        QString key;
    };
    QList<Request> tileRequests() const;
    // One fault on every tile, as the admin API takes it.
    int addTileFault(nlohmann::ordered_json fault);
    // The tile's PNG as the server sends it.
    QByteArray tileBody(const TileId& tile) const;

    tarnwell::testing::DevServerProcess process;
};

// What a loader answered, by cache name.
class TileAnswers : public QObject {
    Q_OBJECT

public:
    explicit TileAnswers(TileLoader& loader);

    // Waits until the tile at `url` was loaded or failed; the image, or none when it failed.
    // Fails the test when no answer comes within the test's time.
    std::optional<QImage> waitFor(const QUrl& url);
    bool answered(const QUrl& url) const;
    int count() const { return int(answers_.size()); }

private:
    QHash<QString, std::optional<QImage>> answers_;
};

}  // namespace tarnwell::mapview::testing
