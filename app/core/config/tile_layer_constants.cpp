/*
 * Builds the address of a basemap layer from the endpoint, the map name, a part that depends on
 * the tile type, and the API key. The address is fixed at construction, so a change of endpoint
 * needs a new layer.
 */
#include "tile_layer_constants.h"

#include "map_constants.h"
#include "tarnwell/app_build_settings.h"
#include "widgets/attribution_widget.h"

namespace tarnwell {

// The body must read this->provider, because the parameter of the same name has been moved from.
TileLayerConstants::TileLayerConstants(MapTileProvider provider)
    : provider(std::move(provider)),
      userAgentPackageName(QString::fromUtf8(build_settings::kPackageIdentifier)),
      attributionView([](QWidget* parent) { return new AttributionWidget(parent); }) {
    // The map name, a build setting, goes in as it stands.
    mapUrl =
        MapConstants::mapsEndpoint() + QStringLiteral("/maps/v0/maps/") + this->provider.mapName;
    // A vector basemap is one style document. A raster one is a template in which {z}, {x} and {y}
    // stay as placeholders for zoom, column and row.
    if (this->provider.mapTileType == MapTileType::vector) {
        mapUrl += QStringLiteral("/style-descriptor?key=");
    } else {
        mapUrl += QStringLiteral("/tiles/{z}/{x}/{y}/?key=");
    }
    mapUrl += MapConstants::apiKey();
}

}  // namespace tarnwell
