/*
 * Keeps one process-wide PackageInfo, which init fills and the other functions read; until then
 * its fields read "Unknown".
 */
#include "app_settings_helper.h"

namespace tarnwell {

namespace {

PackageInfo& storedPackageInfo() {
    static PackageInfo info;
    return info;
}

bool packageNameHolds(const char* word) {
    return storedPackageInfo().packageName.toLower().contains(QLatin1String(word));
}

}  // namespace

void AppSettingsHelper::init(const IPlatform& platform) {
    storedPackageInfo() = PackageInfo::fromPlatform(platform);
}

const PackageInfo& AppSettingsHelper::packageInfo() {
    return storedPackageInfo();
}

void AppSettingsHelper::reset() {
    storedPackageInfo() = PackageInfo{};
}

bool AppSettingsHelper::isDevApp() {
    return packageNameHolds("dev");
}

bool AppSettingsHelper::isTestApp() {
    return packageNameHolds("test") || packageNameHolds("dev");
}

QString AppSettingsHelper::appVersionBuilder() {
    const PackageInfo& info = storedPackageInfo();
    // Version "2.4.1" with build "57" gives "2.4.1#57", while "2.4.57" stays as it is. An empty
    // build number also returns the bare version, since every string ends with the empty one.
    if (info.version.endsWith(info.buildNumber)) {
        return info.version;
    }
    return info.version + QLatin1Char('#') + info.buildNumber;
}

}  // namespace tarnwell
