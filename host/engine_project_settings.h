#pragma once

#include <string>
#include <vector>

#include "tarnwell_engine/engine.h"

// Where the engine finds its assets, its ICU data and the application module, relative to the
// program's folder, and what the module's entry point is started with.
class EngineProjectSettings {
public:
    EngineProjectSettings(std::wstring assetFolder, std::wstring icuDataFile,
                          std::wstring moduleFile, std::vector<std::string> entrypointArguments);

    // Everything the engine needs lies in the "data" folder beside the program.
    static EngineProjectSettings ForDataFolder(std::vector<std::string> entrypointArguments);

    const std::wstring& AssetFolder() const { return assetFolder_; }
    const std::wstring& IcuDataFile() const { return icuDataFile_; }
    const std::wstring& ModuleFile() const { return moduleFile_; }
    const std::vector<std::string>& EntrypointArguments() const { return entrypointArguments_; }

    // The engine's view of these settings; valid while this object lives and is not changed.
    TwProjectSettings View() const;

private:
    std::wstring assetFolder_;
    std::wstring icuDataFile_;
    std::wstring moduleFile_;
    std::string entrypointName_;
    std::vector<std::string> entrypointArguments_;
    mutable std::vector<const char*> argumentPointers_;
};
