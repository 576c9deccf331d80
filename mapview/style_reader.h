#pragma once

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QUrl>
#include <functional>
#include <memory>
#include <stdexcept>

#include "mapview/vector_style.h"

namespace tarnwell::mapview {

// A style that could not be read: the descriptor, a source's TileJSON or the sprite failed.
class StyleReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a version 8 style descriptor with what it names: each vector source's tiles (inline,
// or from its TileJSON "url") and the sprite index and sheet ("@2x" at a device pixel ratio of
// 1.5 or more). Everything is fetched from the network, never from a cache, so that offline no
// style is read. The "key" query item of the descriptor's address is added to every request
// for the same origin and to no other; addresses other than http or https are refused.
class StyleReader {
public:
    using Json = nlohmann::ordered_json;
    using Log = std::function<void(const QString&)>;
    static constexpr int kTransferTimeoutMs = 15'000;
    // Pixels of a sprite sheet past which it is refused (four bytes each).
    static constexpr qint64 kMaxSpritePixels = 4096LL * 4096;

    // `log` takes one line per problem that does not fail the read (a layer's bad value);
    // the default writes to the map's logging category.
    explicit StyleReader(QNetworkAccessManager& network, Log log = {});

    // Throws StyleReadError when any part fails: a transport error or a status other than 200,
    // a descriptor that is not a JSON object of version 8, a source or sprite address that is
    // refused, a TileJSON without tiles, a sprite index or sheet that does not read.
    [[nodiscard]] QCoro::Task<std::shared_ptr<const VectorStyle>> read(
        QUrl url, qreal devicePixelRatio = 1.0);

private:
    QCoro::Task<QByteArray> fetch(QUrl url);
    QCoro::Task<VectorTileSource> readSource(QString name, Json source, QUrl styleUrl);
    QCoro::Task<void> readSprite(VectorStyle& style, QString base, QUrl styleUrl, qreal ratio);
    void readLayers(VectorStyle& style) const;

    QNetworkAccessManager& network_;
    Log log_;
};

}  // namespace tarnwell::mapview
