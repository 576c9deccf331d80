/*
 * Asks for the current platform at each call, so a replaced platform is seen at once.
 */
#include "device_folders_service.h"

#include "core/platform/platform.h"

namespace tarnwell {

QString DeviceFoldersService::temporaryFolder() const {
    return Platform::current().temporaryFolder();
}

std::optional<QString> DeviceFoldersService::downloadsFolder() const {
    return Platform::current().downloadsFolder();
}

}  // namespace tarnwell
