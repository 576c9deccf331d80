#pragma once

#include <QCoroTask>
#include <map>
#include <vector>

namespace quillmere {

enum class Permission { camera, microphone, location, locationWhenInUse, photos, photosAddOnly };

enum class PermissionStatus { granted, denied };

// The platform's permissions; the application gives the engine one over its permissions
// plug-in.
class IPermissions {
public:
    virtual ~IPermissions() = default;

    // Throws DeviceServiceError when the platform cannot tell.
    [[nodiscard]] virtual QCoro::Task<PermissionStatus> check(Permission permission) = 0;
    // Asks for each permission; gives the status of each. Throws DeviceServiceError when the
    // platform cannot ask.
    [[nodiscard]] virtual QCoro::Task<std::map<Permission, PermissionStatus>> request(
        std::vector<Permission> permissions) = 0;
};

}  // namespace quillmere
