#pragma once

#include "i_platform.h"

namespace tarnwell {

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
    // Not held on Linux yet.
    QCoro::Task<bool> setKeepScreenAwake(bool on) const override;

private:
    QString versionInfoFile_;
    QString osReleaseFile_;
};

}  // namespace tarnwell
