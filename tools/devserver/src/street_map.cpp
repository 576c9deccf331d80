/*
 * Loads a style template and a GeoJSON collection once, then answers from memory: styles by
 * filling placeholders in the template, tiles by handing the parsed features to VectorTileWriter.
 * A failed load does not throw but leaves loaded_ false, and the answering methods do not look at
 * it, so callers check isLoaded() first.
 */
#include "street_map.h"

#include <fstream>
#include <sstream>

#include "vector_tile_writer.h"

namespace tarnwell::devserver {

namespace {

std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // A file that cannot be opened gives an empty text, which loadFolder takes as a failure.
    return file ? text.str() : std::string();
}

std::string replaced(std::string text, const std::string& placeholder, const std::string& value) {
    // The search resumes after the inserted value, so a value that contains the placeholder is not
    // expanded again and the loop ends.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace

StreetMap StreetMap::loadFolder(const std::filesystem::path& folder) {
    StreetMap map;
    map.styleTemplate_ = fileText(folder / "street-style.json");
    // With exceptions turned off, malformed JSON becomes a discarded value, which fails the
    // is_object() test below.
    map.features_ = Json::parse(fileText(folder / "street.geojson"), nullptr, false);
    map.loaded_ = !map.styleTemplate_.empty() && map.features_.is_object()
                  && Json::accept(map.styleTemplate_);
    return map;
}

std::string StreetMap::style(const std::string& origin, const std::string& map) const {
    return replaced(replaced(styleTemplate_, "{origin}", origin), "{map}", map);
}

std::string StreetMap::tileJson(const std::string& origin, const std::string& map) const {
    const Json tileJson = {
        {"tilejson", "2.2.0"},
        {"name", map},
        {"tiles", {origin + "/maps/v0/maps/" + map + "/tiles/{z}/{x}/{y}"}},
        {"minzoom", kMinZoom},
        {"maxzoom", kMaxZoom},
    };
    return tileJson.dump();
}

std::string StreetMap::tile(int z, long long x, long long y) const {
    return VectorTileWriter::tile(features_, z, x, y);
}

}  // namespace tarnwell::devserver
