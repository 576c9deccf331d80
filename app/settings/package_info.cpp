/*
 * Builds a PackageInfo from the executable's version strings and file times; a missing string
 * becomes empty text, not "Unknown".
 */
#include "package_info.h"

#include "core/platform/version_strings.h"

namespace tarnwell {

PackageInfo PackageInfo::fromPlatform(const IPlatform& platform) {
    const VersionStrings strings(platform);
    const QString productVersion = strings.value(QStringLiteral("ProductVersion")).value_or("");
    const QStringList versionParts = productVersion.split(QLatin1Char('+'));

    PackageInfo info;
    info.appName = strings.value(QStringLiteral("ProductName")).value_or("");
    info.packageName = strings.value(QStringLiteral("InternalName")).value_or("");
    // "3.2.0+45+x" gives version "3.2.0" and build "45"; without a plus sign, value(1) is out of
    // range and yields an empty string.
    info.version = versionParts.value(0);
    info.buildNumber = versionParts.value(1);
    info.buildSignature = QString();
    const FileTimes times = platform.executableFileTimes();
    info.installTime = times.created;
    info.updateTime = times.lastWritten;
    return info;
}

}  // namespace tarnwell
