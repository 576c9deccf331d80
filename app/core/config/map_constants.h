#pragma once

#include <QString>

namespace tarnwell {

enum class MapTileType { vector, raster };

// One basemap of the map service.
struct MapTileProvider {
    MapTileType tileType = MapTileType::raster;
    QString mapName;

    bool operator==(const MapTileProvider&) const = default;
};

// The basemap configuration the whole application shares.
class MapConstants {
public:
    static inline const QString kSelectedBaseMap = QStringLiteral("selected_base_map");

    static MapTileProvider satellite();
    static MapTileProvider street();

    // Forgets the stored basemap choice, so every start uses the satellite basemap. The
    // settings store must be loaded.
    static void initBasemapSelection();
    // The current basemap.
    static const MapTileProvider& tileLayer();
    // Makes the basemap the current one, as a change of basemap does.
    static void setTileLayer(MapTileProvider provider);
};

}  // namespace tarnwell
