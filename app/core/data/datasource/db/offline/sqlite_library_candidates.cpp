#include "sqlite_library_candidates.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFileInfo>

namespace tarnwell {

namespace {

// The folder of the shared object this code is part of: the module's, when it runs as app.so.
QString moduleFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&sqliteLibraryCandidates), &info) != 0
        && info.dli_fname != nullptr) {
        const QFileInfo module(QString::fromLocal8Bit(info.dli_fname));
        if (module.fileName() == QLatin1String("app.so")) {
            return module.absolutePath();
        }
    }
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data");
}

}  // namespace

QStringList sqliteLibraryCandidates() {
    return {moduleFolder() + QStringLiteral("/libsqlcipher.so")};
}

}  // namespace tarnwell
