/*
 * Gathers this device's name, app version and system version and writes them as a JSON object for
 * the server.
 */
#include "registration_device_info.h"

#include "core/utils/device_info.h"
#include "settings/app_settings_helper.h"

namespace tarnwell {

RegistrationDeviceInfo RegistrationDeviceInfo::current() {
    // The three values are matched to the fields by position.
    return {DeviceInfo::deviceName(), AppSettingsHelper::appVersionBuilder(),
            DeviceInfo::osVersion};
}

Json RegistrationDeviceInfo::toJson() const {
    Json json = Json::object();
    json["deviceName"] = deviceName;
    json["appVersion"] = appVersion;
    json["osVersion"] = osVersion;
    return json;
}

}  // namespace tarnwell
