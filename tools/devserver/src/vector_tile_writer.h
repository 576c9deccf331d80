#pragma once

#include <string>

#include "json.h"

namespace tarnwell::devserver {

// Encodes the features of a GeoJSON collection that fall on one tile as a Mapbox Vector Tile
// (version 2, extent 4096). Each feature's "layer" property names its tile layer; its other
// properties become the feature's tags. A feature goes into the tile when its box, in tile
// units, meets the tile; its coordinates are not clipped.
class VectorTileWriter {
public:
    static constexpr int kExtent = 4096;

    static std::string tile(const Json& features, int z, long long x, long long y);
};

}  // namespace tarnwell::devserver
