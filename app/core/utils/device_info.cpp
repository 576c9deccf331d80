/*
 * Copies the platform's product name and display version into process-wide strings, which are
 * empty until init runs.
 */
#include "device_info.h"

namespace tarnwell {

void DeviceInfo::init(const IPlatform& platform) {
    const WindowsDeviceRecord record = platform.deviceRecord();
    model = record.productName;
    osVersion = record.productName + QLatin1Char(' ') + record.displayVersion;
}

}  // namespace tarnwell
