#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "quillmere/src/api/view_builder.h"
#include "quillmere/src/enums/map_tile_type.h"

namespace tarnwell::mapview {
// The vector basemap style of the map views; the map views define it.
class VectorStyle;
}  // namespace tarnwell::mapview

namespace quillmere {

// How the engine's maps draw their basemap; set by the application.
struct MapSettings {
    using VectorStyleLoader =
        std::function<QCoro::Task<std::shared_ptr<const tarnwell::mapview::VectorStyle>>(
            QString urlTemplate)>;

    MapTileType tileType = MapTileType::raster;
    // The tile URL template for raster, the style descriptor's address for vector.
    QString urlTemplate;
    QStringList subdomains;
    double maxZoom = 24.0;
    QString userAgentPackageName;
    // Carried for the track recorder's position stream (the first is its distance filter in
    // metres); the maps read neither.
    int distanceFilter = 0;
    int secondWholeNumber = 0;
    VectorStyleLoader vectorStyleLoader;
    // Shown over every map as its topmost layer.
    ViewBuilder attributionView;
};

}  // namespace quillmere
