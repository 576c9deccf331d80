#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/utils/json.h"

namespace tarnwell {

// The kind of a basemap: image tiles or vector tiles drawn from a style.
enum class MapTileType { vector, raster };

// "MapTileType." and the value's name.
QString toString(MapTileType type);

// One credit of a basemap's data providers; a link when `isUrl`, opening `url`.
struct AttributionItem {
    QString name;
    bool isUrl = false;
    std::optional<QString> url;

    bool operator==(const AttributionItem&) const = default;
};

// One basemap of the map service: its kind, the name of its map resource and its credits.
struct MapTileProvider {
    MapTileType mapTileType = MapTileType::raster;
    QString mapName;
    QList<AttributionItem> attribution;

    // {"mapTileType", "mapName", "attribution": [{"name", "isUrl", "url"}]}, in this order; a
    // credit without an address has a null "url".
    Json toJson() const;
    // The JSON form as compact text, as the settings store keeps the choice.
    QString toString() const;
    // Throws StateError "No element" when "mapTileType" is no type's text form, JsonTypeError
    // for a member of the wrong type or a missing "mapName" or "attribution".
    static MapTileProvider fromJson(const Json& json);

    bool operator==(const MapTileProvider&) const = default;
};

}  // namespace tarnwell
