#pragma once

#include <string>
#include <vector>

#include "tarnwell_engine/engine.h"

// Where the engine finds its files and the application module, and what the module is started
// with. Owns its strings; settings() lends a view of them to the engine.
class EngineProjectSettings {
public:
    EngineProjectSettings(std::wstring assetFolder, std::wstring icuDataFile,
                          std::wstring moduleFile, std::vector<std::string> arguments);

    // The layout of an installed program: everything in the "data" folder beside it.
    static EngineProjectSettings forDataFolder(std::vector<std::string> arguments);

    TwProjectSettings settings() const;

private:
    std::wstring assetFolder_;
    std::wstring icuDataFile_;
    std::wstring moduleFile_;
    std::string entryPoint_;
    std::vector<std::string> arguments_;
    mutable std::vector<const char*> argumentPointers_;
};
