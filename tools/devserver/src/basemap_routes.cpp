#include "basemap_routes.h"

#include <httplib.h>
#include <algorithm>
#include <optional>

#include "data_store.h"
#include "json_response.h"
#include "router.h"
#include "tile_picture.h"
#include "whole_number.h"

namespace tarnwell::devserver {

namespace {

constexpr int highestTileZoom = 22;
constexpr const char* tileCacheControl = "max-age=3600";

struct BasemapSettings {
    std::string apiKey;
    std::vector<std::string> satelliteMaps;
};

BasemapSettings basemapSettingsOf(const DataStore& data) {
    BasemapSettings settings;
    const Json* basemap = data.find("basemap");
    if (basemap == nullptr || !basemap->is_object()) {
        return settings;
    }
    settings.apiKey = basemap->value("apiKey", "");
    if (basemap->contains("satelliteMaps") && basemap->at("satelliteMaps").is_array()) {
        for (const Json& name : basemap->at("satelliteMaps")) {
            if (name.is_string()) {
                settings.satelliteMaps.push_back(name.get<std::string>());
            }
        }
    }
    return settings;
}

struct TileAddress {
    int z = 0;
    long long x = 0;
    long long y = 0;
};

std::optional<TileAddress> tileAddressOf(const std::smatch& match) {
    const auto z = wholeNumber<long long>(match[2].str());
    const auto x = wholeNumber<long long>(match[3].str());
    const auto y = wholeNumber<long long>(match[4].str());
    if (!z || !x || !y || *z < 0 || *z > highestTileZoom) {
        return std::nullopt;
    }
    const long long gridSize = 1LL << *z;
    if (*x < 0 || *y < 0 || *x >= gridSize || *y >= gridSize) {
        return std::nullopt;
    }
    return TileAddress{static_cast<int>(*z), *x, *y};
}

std::string etagOf(const std::string& map, const TileAddress& tile) {
    return "\"" + map + "-" + std::to_string(tile.z) + "-" + std::to_string(tile.x) + "-"
           + std::to_string(tile.y) + "-1\"";
}

void sendTile(const httplib::Request& request, httplib::Response& response,
              const BasemapSettings& settings, const std::smatch& match) {
    if (settings.apiKey.empty() || request.get_param_value("key") != settings.apiKey) {
        sendError(response, 403, "The API key is missing or not valid for this map");
        return;
    }
    const std::string map = match[1].str();
    if (std::ranges::find(settings.satelliteMaps, map) == settings.satelliteMaps.end()) {
        sendError(response, 404, "No map of that name");
        return;
    }
    const auto tile = tileAddressOf(match);
    if (!tile) {
        sendError(response, 400, "The tile is outside the map's zoom levels or grid");
        return;
    }
    const std::string etag = etagOf(map, *tile);
    response.set_header("ETag", etag);
    response.set_header("Cache-Control", tileCacheControl);
    if (request.get_header_value("If-None-Match") == etag) {
        response.status = 304;
        return;
    }
    response.status = 200;
    response.set_content(tilePicturePng(tile->z, tile->x, tile->y), "image/png");
}

}  // namespace

void addBasemapRoutes(Router& router, const DataStore& data) {
    router.add("GET", "/maps/v0/maps/([^/]+)/tiles/(-?[0-9]+)/(-?[0-9]+)/(-?[0-9]+)/?",
               [settings = basemapSettingsOf(data)](const auto& request, auto& response,
                                                    const auto& match) {
                   sendTile(request, response, settings, match);
               });
}

}  // namespace tarnwell::devserver
