#pragma once

#include <QDebug>
#include <QHashFunctions>

namespace tarnwell::mapview {

// One tile of the XYZ scheme: zoom z, column x from the antimeridian eastwards, row y from the
// north. A plain value; `isValid()` says whether x and y lie within the 2^z × 2^z grid.
struct TileId {
    int z = 0;
    int x = 0;
    int y = 0;

    int gridSize() const { return 1 << z; }
    bool isValid() const {
        return z >= 0 && z < 31 && x >= 0 && y >= 0 && x < gridSize() && y < gridSize();
    }
    // The tile `levels` zooms up that covers this one (itself for 0).
    TileId ancestor(int levels) const { return {z - levels, x >> levels, y >> levels}; }

    friend bool operator==(const TileId&, const TileId&) = default;
};

inline size_t qHash(const TileId& tile, size_t seed = 0) {
    return qHashMulti(seed, tile.z, tile.x, tile.y);
}

inline QDebug operator<<(QDebug debug, const TileId& tile) {
    QDebugStateSaver saver(debug);
    debug.nospace() << "TileId(" << tile.z << "/" << tile.x << "/" << tile.y << ")";
    return debug;
}

}  // namespace tarnwell::mapview
