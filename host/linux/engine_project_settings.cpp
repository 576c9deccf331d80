/*
 * Builds the data folder's paths and lends them, with the arguments, to the engine as raw pointers
 * into this object.
 */
#include "engine_project_settings.h"

EngineProjectSettings::EngineProjectSettings(std::wstring assetFolder, std::wstring icuDataFile,
                                             std::wstring moduleFile,
                                             std::vector<std::string> arguments)
    : assetFolder_(std::move(assetFolder)),
      icuDataFile_(std::move(icuDataFile)),
      moduleFile_(std::move(moduleFile)),
      arguments_(std::move(arguments)) {
}

EngineProjectSettings EngineProjectSettings::forDataFolder(std::vector<std::string> arguments) {
    // Relative on purpose: the engine joins "data/app.so" to the executable's folder, so the
    // working directory does not matter.
    const std::wstring dataFolder = L"data";
    return EngineProjectSettings(dataFolder + L"/assets", dataFolder + L"/icudtl.dat",
                                 dataFolder + L"/app.so", std::move(arguments));
}

TwProjectSettings EngineProjectSettings::settings() const {
    // Rebuilt on each call, since the struct needs an array of C strings; the pointers stay valid
    // only while this object and its strings do.
    argumentPointers_.clear();
    for (const std::string& argument : arguments_) {
        argumentPointers_.push_back(argument.c_str());
    }
    TwProjectSettings result{};
    result.asset_folder = assetFolder_.c_str();
    result.icu_data_file = icuDataFile_.c_str();
    result.module_file = moduleFile_.c_str();
    // Left empty by the constructor, which the engine treats as a request for the default entry
    // point.
    result.entry_point = entryPoint_.c_str();
    result.argument_count = static_cast<int>(argumentPointers_.size());
    result.arguments = argumentPointers_.data();
    return result;
}
