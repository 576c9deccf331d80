#pragma once

#include <QString>
#include <QStringList>

#include "mapview/tile_coverage.h"

namespace tarnwell::mapview {

// How a raster tile layer is set up. Tiles are 256 logical pixels, one image per tile whatever
// the screen's density.
struct TileLayerOptions {
    QString urlTemplate;
    QStringList subdomains;
    TileZoomRange zoomRange;
    // Identifies the layer's user to the tile service, e.g. "com.example.app".
    QString userAgentPackageName;

    // "<package> (<product> <version>)", the User-Agent every tile request carries.
    QByteArray userAgent(const QString& productName, const QString& productVersion) const {
        return QStringLiteral("%1 (%2 %3)")
            .arg(userAgentPackageName, productName, productVersion)
            .toUtf8();
    }
};

}  // namespace tarnwell::mapview
