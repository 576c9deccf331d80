/*
 * Checks and requests permissions by name. nameOf gives the spelling used both in the arguments
 * and as the keys of the answer, so a change there alters both directions. Each answer is reduced
 * to granted or denied by permissionStatusOf.
 */
#include "permission_service.h"

#include "device_plugin_call.h"

namespace tarnwell {

namespace {

const std::string kPermissionsChannel = "tarnwell/permissions";

// Anything but a grant counts as a refusal.
quillmere::PermissionStatus permissionStatusOf(const Json& status) {
    // The comparison is exact: "granted" grants, while "Granted", "limited" or null is denied.
    return status.is_string() && status.get<std::string>() == "granted"
               ? quillmere::PermissionStatus::granted
               : quillmere::PermissionStatus::denied;
}

}  // namespace

std::string PermissionService::nameOf(quillmere::Permission permission) {
    using quillmere::Permission;
    switch (permission) {
        case Permission::camera:
            return "camera";
        case Permission::microphone:
            return "microphone";
        case Permission::location:
            return "location";
        case Permission::locationWhenInUse:
            return "locationWhenInUse";
        case Permission::photos:
            return "photos";
        // The last case leaves the switch so that the function ends in a return for any value; a
        // new permission needs its own case, or it would be sent as photosAddOnly.
        case Permission::photosAddOnly:
            break;
    }
    return "photosAddOnly";
}

QCoro::Task<quillmere::PermissionStatus> PermissionService::check(
    quillmere::Permission permission) {
    const std::string method = "checkPermissionStatus";
    Json arguments{{"permission", nameOf(permission)}};
    const Json status =
        co_await callDevicePlugin(kPermissionsChannel, method, std::move(arguments));
    co_return permissionStatusOf(status);
}

QCoro::Task<std::map<quillmere::Permission, quillmere::PermissionStatus>>
PermissionService::request(std::vector<quillmere::Permission> permissions) {
    // Starts as an array so that an empty request still sends a list and not null.
    Json names = Json::array();
    for (quillmere::Permission permission : permissions) {
        names.push_back(nameOf(permission));
    }
    const std::string method = "requestPermissions";
    Json arguments{{"permissions", std::move(names)}};
    const Json statuses =
        co_await callDevicePlugin(kPermissionsChannel, method, std::move(arguments));
    std::map<quillmere::Permission, quillmere::PermissionStatus> answered;
    // Walks the requested permissions, not the answer, so each has an entry. Asking for camera and
    // photos and getting only camera as "granted" gives camera granted and photos denied; a
    // repeated permission ends in one entry.
    for (quillmere::Permission permission : permissions) {
        const std::string name = nameOf(permission);
        // The key is looked for first because a const Json must not be indexed by a key it lacks.
        answered[permission] = statuses.is_object() && statuses.contains(name)
                                   ? permissionStatusOf(statuses[name])
                                   : quillmere::PermissionStatus::denied;
    }
    co_return answered;
}

}  // namespace tarnwell
