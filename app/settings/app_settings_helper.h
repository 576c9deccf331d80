#pragma once

#include "package_info.h"

namespace tarnwell {

// The package information for the life of the process, and what follows from it: the build
// flavour and the version text the application reports.
class AppSettingsHelper {
public:
    // Reads the package information once; throws when the platform cannot give it.
    static void init(const IPlatform& platform);
    static const PackageInfo& packageInfo();
    // For tests: puts the "Unknown" information of a process that has not started back.
    static void reset();

    // A development build: the package name holds "dev" in any case.
    static bool isDevApp();
    // A test build: the package name holds "test" or "dev" in any case.
    static bool isTestApp();
    // The version, with "#" and the build number unless the version already ends with it.
    static QString appVersionBuilder();
};

}  // namespace tarnwell
