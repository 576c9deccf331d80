/*
 * Reads a folder of JSON files into a map that lookups by name then use. Loading is all or
 * nothing: the first file that cannot be opened or parsed ends it with a message, and no partly
 * filled store is returned.
 */
#include "data_store.h"

#include <algorithm>
#include <fstream>

namespace tarnwell::devserver {

namespace {

std::expected<std::vector<std::filesystem::path>, std::string> jsonFilesIn(
    const std::filesystem::path& folder) {
    // With an error code, a folder that cannot be opened becomes a message instead of an
    // exception.
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        return std::unexpected("cannot read data folder " + folder.string() + ": "
                               + error.message());
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : entries) {
        // Subfolders are not searched, and the comparison is case-sensitive, so "a.JSON" is passed
        // over.
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Sorted, so that a file that fails is the same one on every machine.
    std::ranges::sort(files);
    return files;
}

std::expected<Json, std::string> readJsonFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        return std::unexpected("cannot read data file " + file.string());
    }
    // The parser reports bad syntax by throwing; it is caught here so that callers deal with one
    // kind of failure.
    try {
        return Json::parse(stream);
    } catch (const Json::exception& error) {
        return std::unexpected("data file " + file.string()
                               + " is not valid JSON: " + error.what());
    }
}

}  // namespace

std::expected<DataStore, std::string> DataStore::loadFolder(const std::filesystem::path& folder) {
    auto files = jsonFilesIn(folder);
    if (!files) {
        return std::unexpected(files.error());
    }
    DataStore store;
    store.folder_ = folder;
    for (const auto& file : *files) {
        auto content = readJsonFile(file);
        if (!content) {
            return std::unexpected(content.error());
        }
        // "basemap.json" is stored under "basemap", the name that find expects.
        store.datasets_.emplace(file.stem().string(), std::move(*content));
    }
    return store;
}

// The pointer leads into the store's own map, so it must not be used after the store is gone.
const Json* DataStore::find(const std::string& name) const {
    auto found = datasets_.find(name);
    return found == datasets_.end() ? nullptr : &found->second;
}

// Sorted by name, as the map keeps its keys in order.
std::vector<std::string> DataStore::names() const {
    std::vector<std::string> result;
    result.reserve(datasets_.size());
    for (const auto& [name, content] : datasets_) {
        result.push_back(name);
    }
    return result;
}

}  // namespace tarnwell::devserver
