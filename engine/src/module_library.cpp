/*
 * Checks that the module file exists, loads it and looks up its functions, reporting each failure
 * as text for the user.
 */
#include "module_library.h"

#include <QFileInfo>
#include <QLibrary>

namespace tarnwell::engine {

std::expected<ModuleLibrary, QString> ModuleLibrary::load(const QString& path,
                                                          const std::string& entryPoint) {
    if (!QFileInfo(path).isFile()) {
        return std::unexpected(
            QStringLiteral("the application module %1 does not exist").arg(path));
    }
    // Destroying a QLibrary does not unload it, so the function pointers remain valid after this
    // local object is gone.
    QLibrary library(path);
    if (!library.load()) {
        return std::unexpected(QStringLiteral("cannot load the application module %1: %2")
                                   .arg(path, library.errorString()));
    }
    ModuleLibrary module;
    module.entryPoint_ = reinterpret_cast<TwModuleEntryPoint>(library.resolve(entryPoint.c_str()));
    if (module.entryPoint_ == nullptr) {
        return std::unexpected(QStringLiteral("the application module %1 has no entry point %2")
                                   .arg(path, QString::fromStdString(entryPoint)));
    }
    // Unlike the entry point, the shutdown function is optional: it stays null when the module
    // does not export it, so callers must check.
    module.shutdown_ = reinterpret_cast<TwModuleShutdown>(library.resolve(TW_MODULE_SHUTDOWN));
    return module;
}

}  // namespace tarnwell::engine
