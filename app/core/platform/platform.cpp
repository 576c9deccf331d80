/*
 * Holds one platform object for the whole process and makes the Linux one at the first request if
 * none is set.
 */
#include "platform.h"

#include "linux_platform.h"

namespace tarnwell {

namespace {

std::shared_ptr<IPlatform>& installedPlatform() {
    static std::shared_ptr<IPlatform> platform;
    return platform;
}

}  // namespace

const IPlatform& Platform::current() {
    if (!installedPlatform()) {
        installedPlatform() = std::make_shared<LinuxPlatform>();
    }
    return *installedPlatform();
}

// Setting null makes the next current() build a new LinuxPlatform. References from current() must
// not be kept across this call, which may destroy the replaced object.
void Platform::setCurrent(std::shared_ptr<IPlatform> platform) {
    installedPlatform() = std::move(platform);
}

}  // namespace tarnwell
