#pragma once

#include <QString>
#include <string>
#include <vector>

#include "tarnwell_engine/engine.h"

namespace tarnwell::engine {

// The project settings with every path made absolute against the executable's folder.
struct EngineSettings {
    QString assetFolder;
    QString icuDataFile;
    QString moduleFile;
    std::string entryPoint;
    std::vector<std::string> arguments;

    static EngineSettings fromProjectSettings(const TwProjectSettings& settings);
};

}  // namespace tarnwell::engine
