#pragma once

#include <memory>

#include "i_platform.h"

namespace tarnwell {

class ScreenSaverInhibitor;

// The platform readers on Linux: XDG folders, the version strings that the build writes into
// the data folder, and /etc/os-release for the device record.
class LinuxPlatform final : public IPlatform {
public:
    // Paths of the two files it reads; empty takes the installed program's.
    explicit LinuxPlatform(QString versionInfoFile = {}, QString osReleaseFile = {});

    QString roamingAppDataFolder() const override;
    std::optional<QString> versionResourceValue(const QString& subBlock) const override;
    QString executablePath() const override;
    FileTimes executableFileTimes() const override;
    WindowsDeviceRecord deviceRecord() const override;
    GenericDeviceRecord genericDeviceRecord() const override { return {}; }
    QString operatingSystemName() const override;
    QString operatingSystemVersion() const override;
    // An unset "ALLUSERSPROFILE" answers with the user's data folder, the machine's shared
    // data folder of this platform.
    std::optional<QString> environmentVariable(const QString& name) const override;
    QString temporaryFolder() const override;
    // XDG_DOWNLOAD_DIR when set, else the user's XDG downloads folder; nothing when that folder
    // does not exist.
    std::optional<QString> downloadsFolder() const override;
    // Through the desktop's screensaver service on the session bus; without one the display
    // is not held.
    QCoro::Task<bool> setKeepScreenAwake(bool on) const override;
    // As a file address through the desktop's opener.
    FileOpenResult openFileWithApplication(const QString& path) const override;

private:
    QString versionInfoFile_;
    QString osReleaseFile_;
    // Made at the first call, when the event loop runs.
    mutable std::shared_ptr<ScreenSaverInhibitor> inhibitor_;
};

}  // namespace tarnwell
