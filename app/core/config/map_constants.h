#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <memory>

#include "map_tile_provider.h"
#include "tile_layer_constants.h"

namespace tarnwell::mapview {
class VectorStyle;
}  // namespace tarnwell::mapview

namespace tarnwell {

// The basemap configuration the whole application shares: the two basemaps with their credits,
// the current one, the stored choice and the one vector style of the run.
class MapConstants {
public:
    static inline const QString kSelectedBaseMap = QStringLiteral("selected_base_map");

    // The satellite basemap (raster) and the street basemap (vector), with their map names of
    // the build's settings and their credits.
    static MapTileProvider satellite();
    static MapTileProvider street();
    // Built on first use and kept for the run.
    static const QList<AttributionItem>& satelliteMapAttribution();
    static const QList<AttributionItem>& streetMapAttribution();

    // The origin of the maps endpoint and the API key every basemap address carries: the
    // build's settings.
    static QString mapsEndpoint();
    static QString apiKey();
    // For tests: another origin (the local server on its port); an empty one goes back to the
    // build's.
    static void setMapsEndpoint(QString origin);

    // Removes the stored choice and makes the satellite basemap current, so every run starts on
    // it. The settings store must be loaded; what it throws fails the task.
    [[nodiscard]] static QCoro::Task<void> initBasemapSelection();
    // Stores the basemap of the type as the choice and then makes it current. A failed write
    // fails the task and leaves the current basemap as it was.
    [[nodiscard]] static QCoro::Task<void> setBasemapSelection(MapTileType type);

    // The current basemap, taken afresh at every build; the satellite basemap until set.
    static TileLayerConstants tileLayer();
    // Replaces it as a whole, as a change of basemap does.
    static void setTileLayer(TileLayerConstants layer);

    // The vector style: read from the address when none has been read yet in this run, else the
    // one read first, whatever the address. A failed read throws mapview::StyleReadError and
    // keeps nothing. Reads started before the first has ended each run and each keep theirs.
    [[nodiscard]] static QCoro::Task<std::shared_ptr<const mapview::VectorStyle>>
    readVectorMapStyle(QString address);
    // For tests: forgets the style read.
    static void forgetVectorMapStyle();
};

}  // namespace tarnwell
