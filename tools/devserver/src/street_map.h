#pragma once

#include <filesystem>
#include <string>

#include "json.h"

namespace tarnwell::devserver {

// The street basemap stand-in: a version 8 style whose addresses point back at the server that
// was asked, a TileJSON for its one vector source, and vector tiles cut from a GeoJSON file of
// made-up roads, water, parks, buildings and places.
class StreetMap {
public:
    static constexpr int kMinZoom = 0;
    static constexpr int kMaxZoom = 16;

    // Reads "street-style.json" and "street.geojson" of the folder; an empty map (every
    // answer a 503) when they cannot be read.
    static StreetMap loadFolder(const std::filesystem::path& folder);

    bool isLoaded() const { return loaded_; }
    // `origin` is "http://host:port" as the request named it.
    std::string style(const std::string& origin, const std::string& map) const;
    std::string tileJson(const std::string& origin, const std::string& map) const;
    std::string tile(int z, long long x, long long y) const;

private:
    std::string styleTemplate_;
    Json features_;
    bool loaded_ = false;
};

}  // namespace tarnwell::devserver
