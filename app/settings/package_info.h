#pragma once

#include <QString>
#include <optional>

#include "core/platform/i_platform.h"

namespace tarnwell {

// The application's name, package and version, from the executable's version resource.
struct PackageInfo {
    static inline const QString kUnknown = QStringLiteral("Unknown");

    QString appName = kUnknown;
    QString packageName = kUnknown;
    QString version = kUnknown;
    QString buildNumber = kUnknown;
    QString buildSignature = kUnknown;
    std::optional<QString> installerStore;
    std::optional<DateTime> installTime;
    std::optional<DateTime> updateTime;

    // Version is the product version before the first plus sign, the build number what follows
    // it up to any second plus sign.
    static PackageInfo fromPlatform(const IPlatform& platform);

    bool operator==(const PackageInfo&) const = default;
};

}  // namespace tarnwell
