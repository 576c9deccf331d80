#pragma once

#include <QChar>
#include <QString>
#include <functional>
#include <optional>

#include "i_platform.h"

namespace tarnwell {

// The product's folder that every user of the machine shares: "ALLUSERSPROFILE", else
// "SystemDrive" (or "C:") followed by "ProgramData", then "Orvale", each joined with the
// platform's separator and ending with one. On Linux the platform answers "ALLUSERSPROFILE"
// with the user's data folder.
class SharedDataFolder {
public:
    using EnvironmentLookup = std::function<std::optional<QString>(const QString& name)>;

    // The rule alone; nothing is read from the disk.
    static QString path(const EnvironmentLookup& environment, QChar separator);
    static QString path(const IPlatform& platform);
    // The folder, made when missing (its parent must exist). Throws FileSystemException when
    // it cannot be made.
    static QString resolve(const IPlatform& platform);
};

}  // namespace tarnwell
