#pragma once

#include <QString>
#include <expected>
#include <string>

#include "tarnwell_engine/module.h"

namespace tarnwell::engine {

// The application module's shared library and its two entry points. The library stays loaded
// for the life of the process: code of the module may still be referenced by Qt after shutdown.
class ModuleLibrary {
public:
    static std::expected<ModuleLibrary, QString> load(const QString& path,
                                                      const std::string& entryPoint);

    TwModuleEntryPoint entryPoint() const { return entryPoint_; }
    TwModuleShutdown shutdown() const { return shutdown_; }

private:
    TwModuleEntryPoint entryPoint_ = nullptr;
    TwModuleShutdown shutdown_ = nullptr;
};

}  // namespace tarnwell::engine
