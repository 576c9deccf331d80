#pragma once

#include <QString>
#include <QStringList>

#include "map_constants.h"

namespace tarnwell {

// What a map builds its basemap layer from, made from one basemap.
struct TileLayerConstants {
    explicit TileLayerConstants(MapTileProvider provider);

    MapTileProvider provider;
    // The raster tile address template, or the vector style descriptor's address.
    QString mapUrl;
    // The templates have no sub-domain placeholder, so this never changes a request.
    QStringList subdomains{QStringLiteral("a,b,c,d")};
    QString userAgentPackageName;
    double maxZoom = 24.0;
};

}  // namespace tarnwell
