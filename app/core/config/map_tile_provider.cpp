/*
 * Translates a basemap description to JSON and compact text and back. Writing and reading share
 * the member names and the text of the tile type, so renaming one makes texts stored before
 * unreadable. Reading is strict: the first member that does not fit throws, and no partly filled
 * provider is returned.
 */
#include "map_tile_provider.h"

#include "core/error/json_type_error.h"
#include "core/error/state_error.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

namespace {

// The types that can be read back. A new type must be added here too, or its text is refused.
constexpr MapTileType kTileTypesInOrder[] = {MapTileType::vector, MapTileType::raster};

MapTileType tileTypeOf(const Json& text) {
    for (MapTileType type : kTileTypesInOrder) {
        // The type is tested before get, which would throw its own error on a non-text. A JSON
        // null therefore matches nothing and ends in the StateError below.
        if (text.is_string() && text.get<QString>() == toString(type)) {
            return type;
        }
    }
    throw StateError();
}

AttributionItem attributionItemOf(const Json& json) {
    const Json url = json::valueOrNull(json, "url");
    // Null is a valid value here and becomes nullopt, unlike for the name and the link flag; a
    // number such as 5 throws.
    if (!url.is_null() && !url.is_string()) {
        throw JsonTypeError("JSON member \"url\" is not a text or null");
    }
    return AttributionItem{json::requireString(json, "name"), json::requireBool(json, "isUrl"),
                           url.is_null() ? std::nullopt : std::optional(url.get<QString>())};
}

}  // namespace

QString toString(MapTileType type) {
    switch (type) {
        case MapTileType::vector:
            return QStringLiteral("MapTileType.vector");
        case MapTileType::raster:
            return QStringLiteral("MapTileType.raster");
    }
    return {};
}

// A credit without an address is written with its null, as in {"name": "Maxar", "isUrl": false,
// "url": null}.
Json MapTileProvider::toJson() const {
    Json items = Json::array();
    for (const AttributionItem& item : attribution) {
        items.push_back(
            Json{{"name", item.name}, {"isUrl", item.isUrl}, {"url", optionalJson(item.url)}});
    }
    // The qualified name is needed: inside the class, toString means the member without
    // parameters, which hides the free function.
    return Json{{"mapTileType", tarnwell::toString(mapTileType)},
                {"mapName", mapName},
                {"attribution", std::move(items)}};
}

QString MapTileProvider::toString() const {
    return QString::fromStdString(toJson().dump());
}

MapTileProvider MapTileProvider::fromJson(const Json& json) {
    MapTileProvider provider;
    provider.mapTileType = tileTypeOf(json::valueOrNull(json, "mapTileType"));
    provider.mapName = json::requireString(json, "mapName");
    for (const Json& item : json::requireArray(json, "attribution")) {
        provider.attribution.push_back(attributionItemOf(item));
    }
    return provider;
}

}  // namespace tarnwell
