#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "quillmere/src/core/value.h"
#include "quillmere/src/models/map_item.h"

namespace quillmere {

// The map question's answer as the value store keeps it: the JSON text of a GeoJSON Feature.
class MapAnswer {
public:
    // The answer of a stored or default value: its text (or, for a definition's default, the
    // Feature object itself) read as a MapItem. None for anything that does not read as one:
    // no value, text that is not JSON, an empty map, another GeoJSON kind, the type "unknown".
    static std::optional<MapItem> read(const Value& value);
    static QString write(const MapItem& item);
    // Every position of the answer: the points, then the vertices of each line, then those of
    // each polygon.
    static std::vector<LatLng> positions(const MapItem& item);
};

}  // namespace quillmere
