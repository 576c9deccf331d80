/*
 * Answers requests for map tiles and for the style, TileJSON and sprites of the street maps. The
 * settings are read once from the "basemap" dataset at registration and copied into each handler,
 * while one immutable street map is shared by them through a shared_ptr. A request passes the key
 * check first, then the check of the map's name, and then the tile's range or the street map's
 * loaded state, before an answer is built. Tile requests share one route, which picks drawn
 * pictures or vector data by the list that names the map.
 */
#include "basemap_routes.h"

#include <httplib.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "data_store.h"
#include "gzip_body.h"
#include "json_response.h"
#include "router.h"
#include "sprite_sheet.h"
#include "street_map.h"
#include "tile_picture.h"
#include "whole_number.h"

namespace tarnwell::devserver {

namespace {

// Limits the satellite maps; street maps stop at StreetMap::kMaxZoom instead.
constexpr int highestTileZoom = 22;
constexpr const char* tileCacheControl = "max-age=3600";

struct BasemapSettings {
    std::string apiKey;
    std::vector<std::string> satelliteMaps;
    std::vector<std::string> streetMaps;
};

// A missing key or a value that is not an array gives an empty list, and entries that are not
// strings are skipped.
std::vector<std::string> mapNames(const Json& basemap, const char* key) {
    std::vector<std::string> names;
    if (basemap.contains(key) && basemap.at(key).is_array()) {
        for (const Json& name : basemap.at(key)) {
            if (name.is_string()) {
                names.push_back(name.get<std::string>());
            }
        }
    }
    return names;
}

// Without a usable dataset the settings stay empty. hasKey then refuses each request, because an
// empty configured key matches nothing.
BasemapSettings basemapSettingsOf(const DataStore& data) {
    BasemapSettings settings;
    const Json* basemap = data.find("basemap");
    if (basemap == nullptr || !basemap->is_object()) {
        return settings;
    }
    settings.apiKey = basemap->value("apiKey", "");
    settings.satelliteMaps = mapNames(*basemap, "satelliteMaps");
    settings.streetMaps = mapNames(*basemap, "streetMaps");
    return settings;
}

struct TileAddress {
    int z = 0;
    long long x = 0;
    long long y = 0;
};

// Reads z, x and y from groups 2 to 4 of the tile route, so a change to that pattern's groups must
// be carried over here. None means the number could not be read or lies outside the zoom levels or
// the grid.
std::optional<TileAddress> tileAddressOf(const std::smatch& match, int highestZoom) {
    const auto z = wholeNumber<long long>(match[2].str());
    const auto x = wholeNumber<long long>(match[3].str());
    const auto y = wholeNumber<long long>(match[4].str());
    if (!z || !x || !y || *z < 0 || *z > highestZoom) {
        return std::nullopt;
    }
    // A zoom level has 2^z tiles on each side: z = 3 gives 8, so x and y run from 0 to 7. The zoom
    // is checked above because a shift by a negative or too large count is undefined.
    const long long gridSize = 1LL << *z;
    if (*x < 0 || *y < 0 || *x >= gridSize || *y >= gridSize) {
        return std::nullopt;
    }
    return TileAddress{static_cast<int>(*z), *x, *y};
}

// The quotes are part of the tag, as HTTP requires: map "sat" at 3/5/2 gives "sat-3-5-2-1" within
// quotes. Name and position are enough to identify a picture, as nothing else goes into drawing
// it.
std::string etagOf(const std::string& map, const TileAddress& tile) {
    return "\"" + map + "-" + std::to_string(tile.z) + "-" + std::to_string(tile.x) + "-"
           + std::to_string(tile.y) + "-1\"";
}

// On false the 403 is already written, so the caller must return without touching the response.
// The test for an empty configured key comes first, since a request without a key reads as an
// empty string and would otherwise match it.
bool hasKey(const httplib::Request& request, httplib::Response& response,
            const BasemapSettings& settings) {
    if (settings.apiKey.empty() || request.get_param_value("key") != settings.apiKey) {
        sendError(response, 403, "The API key is missing or not valid for this map");
        return false;
    }
    return true;
}

bool isOneOf(const std::vector<std::string>& maps, const std::string& map) {
    return std::ranges::find(maps, map) != maps.end();
}

// The address the client used for this server, so that the style's links lead back to it.
std::string originOf(const httplib::Request& request) {
    return "http://" + request.get_header_value("Host");
}

void sendSatelliteTile(const httplib::Request& request, httplib::Response& response,
                       const std::string& map, const TileAddress& tile) {
    const std::string etag = etagOf(map, tile);
    // Set before the comparison, so that a 304 carries the same tag and lifetime as the full
    // answer.
    response.set_header("ETag", etag);
    response.set_header("Cache-Control", tileCacheControl);
    // The whole header must equal the tag; a match saves drawing the picture.
    if (request.get_header_value("If-None-Match") == etag) {
        response.status = 304;
        return;
    }
    response.status = 200;
    response.set_content(tilePicturePng(tile.z, tile.x, tile.y), "image/png");
}

void sendVectorTile(const httplib::Request& request, httplib::Response& response,
                    const StreetMap& street, const TileAddress& tile) {
    std::string body = street.tile(tile.z, tile.x, tile.y);
    response.set_header("Cache-Control", tileCacheControl);
    // The body is compressed here and labelled to match, so both steps must stay under the same
    // condition. A client that does not name gzip gets the plain bytes.
    if (request.get_header_value("Accept-Encoding").find("gzip") != std::string::npos) {
        body = gzipped(body);
        response.set_header("Content-Encoding", "gzip");
    }
    response.status = 200;
    response.set_content(body, "application/vnd.mapbox-vector-tile");
}

// The key is checked before the name, so a request without it learns nothing about which maps
// exist.
void sendTile(const httplib::Request& request, httplib::Response& response,
              const BasemapSettings& settings, const StreetMap& street, const std::smatch& match) {
    if (!hasKey(request, response, settings)) {
        return;
    }
    const std::string map = match[1].str();
    // A name found in both lists is served as a street map.
    const bool isStreet = isOneOf(settings.streetMaps, map);
    if (!isStreet && !isOneOf(settings.satelliteMaps, map)) {
        sendError(response, 404, "No map of that name");
        return;
    }
    // The zoom limit depends on the kind of map, which is why the kind is settled first.
    const auto tile = tileAddressOf(match, isStreet ? StreetMap::kMaxZoom : highestTileZoom);
    if (!tile) {
        sendError(response, 400, "The tile is outside the map's zoom levels or grid");
        return;
    }
    if (isStreet) {
        sendVectorTile(request, response, street, *tile);
    } else {
        sendSatelliteTile(request, response, map, *tile);
    }
}

// The street map's style, TileJSON and sprites: each checks the key and the map's name.
using StreetAnswer = std::function<void(const httplib::Request&, httplib::Response&,
                                        const std::string& map, const std::smatch&)>;

// Wraps an answer in the checks the street documents share; the answer runs when all of them have
// passed, with group 1 of the match as the map's name. The handler owns copies of the settings and
// of the shared pointer, so it does not depend on the caller's variables.
Router::Handler streetRoute(const BasemapSettings& settings,
                            std::shared_ptr<const StreetMap> street, StreetAnswer answer) {
    return [settings, street, answer = std::move(answer)](const auto& request, auto& response,
                                                          const auto& match) {
        if (!hasKey(request, response, settings)) {
            return;
        }
        const std::string map = match[1].str();
        if (!isOneOf(settings.streetMaps, map)) {
            sendError(response, 404, "No street map of that name");
            return;
        }
        if (!street->isLoaded()) {
            sendError(response, 503, "The street map's data could not be read");
            return;
        }
        answer(request, response, map, match);
    };
}

void addStreetRoutes(Router& router, const BasemapSettings& settings,
                     const std::shared_ptr<const StreetMap>& street) {
    // The style and the TileJSON: documents whose addresses lead back to the origin asked.
    using Document = std::string (StreetMap::*)(const std::string&, const std::string&) const;
    // Capturing by reference is sound because this lambda runs only within addStreetRoutes; what
    // it returns holds its own copies.
    const auto linkedDocument = [&settings, &street](Document document) {
        return streetRoute(
            settings, street,
            [street, document](const auto& request, auto& response, const auto& map, const auto&) {
                // Calls whichever member function was passed in, style or tileJson, on the shared
                // map.
                response.set_content(((*street).*document)(originOf(request), map),
                                     "application/json");
            });
    };
    router.add("GET", "/maps/v0/maps/([^/]+)/style-descriptor", linkedDocument(&StreetMap::style));
    router.add("GET", "/maps/v0/maps/([^/]+)/tiles/v1", linkedDocument(&StreetMap::tileJson));
    router.add("GET", "/maps/v0/maps/([^/]+)/sprites/sprites(@2x)?\\.(json|png)",
               streetRoute(settings, street,
                           [](const auto&, auto& response, const auto&, const auto& match) {
                               const int ratio = match[2].matched ? 2 : 1;
                               if (match[3].str() == "json") {
                                   response.set_content(SpriteSheet::index(ratio).dump(),
                                                        "application/json");
                               } else {
                                   response.set_content(SpriteSheet::png(ratio), "image/png");
                               }
                           }));
}

}  // namespace

void addBasemapRoutes(Router& router, const DataStore& data) {
    const BasemapSettings settings = basemapSettingsOf(data);
    // Loaded once here and const from then on, so the handlers share it without copying the map's
    // data.
    auto street =
        std::make_shared<const StreetMap>(StreetMap::loadFolder(data.folder() / "basemap"));
    // The pattern lets a minus sign through, so that a tile such as 3/-1/2 gets the 400 about the
    // grid instead of not matching this route. The closing slash is optional.
    router.add("GET", "/maps/v0/maps/([^/]+)/tiles/(-?[0-9]+)/(-?[0-9]+)/(-?[0-9]+)/?",
               [settings, street](const auto& request, auto& response, const auto& match) {
                   sendTile(request, response, settings, *street, match);
               });
    addStreetRoutes(router, settings, street);
}

}  // namespace tarnwell::devserver
