#pragma once

#include <expected>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "json.h"

namespace tarnwell::devserver {

// The sample organisation data: every *.json file of the data folder, keyed by file stem.
// Loaded once before the server starts and never changed, so handlers read it without locking.
class DataStore {
public:
    // Fails with a message naming the folder or file at fault.
    static std::expected<DataStore, std::string> loadFolder(const std::filesystem::path& folder);

    // Null when no file of that name was loaded.
    const Json* find(const std::string& name) const;
    std::vector<std::string> names() const;
    // The folder it was loaded from.
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::map<std::string, Json> datasets_;
};

}  // namespace tarnwell::devserver
