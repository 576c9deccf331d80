#include "tile_layer_constants.h"

#include "tarnwell/app_build_settings.h"

namespace tarnwell {

TileLayerConstants::TileLayerConstants(MapTileProvider provider)
    : provider(std::move(provider)),
      userAgentPackageName(QString::fromUtf8(build_settings::kPackageIdentifier)) {
    const QString key = QString::fromUtf8(build_settings::kMapsApiKey);
    mapUrl = QString::fromUtf8(build_settings::kMapsEndpoint) + QStringLiteral("/maps/v0/maps/")
             + this->provider.mapName;
    if (this->provider.tileType == MapTileType::vector) {
        mapUrl += QStringLiteral("/style-descriptor?key=") + key;
    } else {
        mapUrl += QStringLiteral("/tiles/{z}/{x}/{y}/?key=") + key;
    }
}

}  // namespace tarnwell
