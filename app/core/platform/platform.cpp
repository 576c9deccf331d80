#include "platform.h"

#include "linux_platform.h"

namespace tarnwell {

namespace {

std::shared_ptr<IPlatform>& installed() {
    static std::shared_ptr<IPlatform> platform;
    return platform;
}

}  // namespace

const IPlatform& Platform::current() {
    if (!installed()) {
        installed() = std::make_shared<LinuxPlatform>();
    }
    return *installed();
}

void Platform::setCurrent(std::shared_ptr<IPlatform> platform) {
    installed() = std::move(platform);
}

}  // namespace tarnwell
