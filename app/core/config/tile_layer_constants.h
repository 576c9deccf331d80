#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "map_tile_provider.h"

class QWidget;

namespace tarnwell {

// What a map builds its basemap layer from, made from one basemap; never changed once made.
struct TileLayerConstants {
    // Makes a new view of the current basemap's credits as a child of the given parent.
    using AttributionView = std::function<QWidget*(QWidget* parent)>;

    static constexpr double kMaxZoom = 24.0;

    // The address comes from the maps endpoint and API key of MapConstants.
    explicit TileLayerConstants(MapTileProvider provider);

    MapTileProvider provider;
    // The raster tile address template, or the vector style descriptor's address. It carries
    // the API key: never write it to a log.
    QString mapUrl;
    // The templates have no sub-domain placeholder, so this never changes a request.
    QStringList subdomains{QStringLiteral("a,b,c,d")};
    // Named in the User-Agent of tile requests.
    QString userAgentPackageName;
    double maxZoom = kMaxZoom;
    // An AttributionWidget, which shows the credits of the basemap current when it builds.
    AttributionView attributionView;
};

}  // namespace tarnwell
