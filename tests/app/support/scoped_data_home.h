#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <memory>

#include "core/platform/linux_platform.h"
#include "core/platform/platform.h"

namespace tarnwell::testing {

// While it lives: XDG_DATA_HOME is a fresh temporary folder (the support folder and the shared
// data folder lie below it, as under ./test.sh) and the current platform is the Linux one with
// the build's version strings. Both go back when it ends.
class ScopedDataHome {
public:
    ScopedDataHome() : previous_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", folder_.path().toUtf8());
        Platform::setCurrent(
            std::make_shared<LinuxPlatform>(QStringLiteral(TARNWELL_VERSION_INFO_FILE)));
    }
    ~ScopedDataHome() {
        Platform::setCurrent(nullptr);
        if (previous_.isNull()) {
            qunsetenv("XDG_DATA_HOME");
        } else {
            qputenv("XDG_DATA_HOME", previous_);
        }
    }
    ScopedDataHome(const ScopedDataHome&) = delete;
    ScopedDataHome& operator=(const ScopedDataHome&) = delete;

    QString path() const { return folder_.path(); }
    bool isValid() const { return folder_.isValid(); }

private:
    QTemporaryDir folder_;
    QByteArray previous_;
};

}  // namespace tarnwell::testing
