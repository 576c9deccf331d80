/*
 * Finds a layer by linear scan, the first match winning; the pointer holds only while `layers` is
 * unchanged.
 */
#include "mapview/vector_tile.h"

namespace tarnwell::mapview {

const VectorTileLayerData* VectorTile::layer(const QString& name) const {
    for (const VectorTileLayerData& candidate : layers) {
        if (candidate.name == name) {
            return &candidate;
        }
    }
    return nullptr;
}

}  // namespace tarnwell::mapview
