/*
 * Turns the C-style project settings a host passes in into strings the engine owns, so the
 * caller's pointers are not needed afterwards.
 */
#include "engine_settings.h"

#include <QCoreApplication>
#include <QDir>

#include "tarnwell_engine/module.h"

namespace tarnwell::engine {

namespace {

// Resolves against the executable's folder, not the working directory: for a program in /opt/app,
// "data/app.so" becomes "/opt/app/data/app.so". An absolute path keeps its location, and null
// gives an empty string.
QString absolutePath(const wchar_t* path) {
    if (path == nullptr) {
        return {};
    }
    return QDir(QCoreApplication::applicationDirPath())
        .absoluteFilePath(QString::fromWCharArray(path));
}

}  // namespace

EngineSettings EngineSettings::fromProjectSettings(const TwProjectSettings& settings) {
    EngineSettings result;
    result.assetFolder = absolutePath(settings.asset_folder);
    result.icuDataFile = absolutePath(settings.icu_data_file);
    result.moduleFile = absolutePath(settings.module_file);
    // Null and empty both select the default entry point.
    result.entryPoint = settings.entry_point != nullptr && settings.entry_point[0] != '\0'
                            ? settings.entry_point
                            : TW_MODULE_DEFAULT_ENTRY_POINT;
    for (int i = 0; i < settings.argument_count; ++i) {
        const char* argument = settings.arguments[i];
        // A null argument becomes an empty string, so later arguments keep their positions.
        result.arguments.emplace_back(argument != nullptr ? argument : "");
    }
    return result;
}

}  // namespace tarnwell::engine
