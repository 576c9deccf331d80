#pragma once

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace tarnwell::mapview {

// One decoded tile of the Mapbox Vector Tile format (2.1), coordinates in tile units (0 to the
// layer's extent, y down; features may reach past the edges).
struct VectorTileFeature {
    enum class Type { unknown = 0, point = 1, lineString = 2, polygon = 3 };
    using Path = std::vector<QPointF>;
    // Exterior ring first, then its holes.
    using Polygon = std::vector<Path>;

    std::optional<uint64_t> id;
    Type type = Type::unknown;
    // Tag values by key; a value keeps its kind as a JSON number, text or boolean.
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    // Points: one path of points. Lines: one path per line. Polygons: in `polygons`.
    std::vector<Path> paths;
    std::vector<Polygon> polygons;
};

struct VectorTileLayerData {
    static constexpr uint32_t kDefaultExtent = 4096;

    uint32_t version = 1;
    QString name;
    uint32_t extent = kDefaultExtent;
    std::vector<std::string> keys;
    std::vector<nlohmann::ordered_json> values;
    std::vector<VectorTileFeature> features;
};

struct VectorTile {
    std::vector<VectorTileLayerData> layers;

    const VectorTileLayerData* layer(const QString& name) const;
};

}  // namespace tarnwell::mapview
