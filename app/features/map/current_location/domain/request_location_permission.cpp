#include "request_location_permission.h"

#include <exception>
#include <vector>

namespace tarnwell {

QCoro::Task<void> requestLocationPermission(std::shared_ptr<quillmere::IPermissions> permissions) {
    std::vector<quillmere::Permission> asked{quillmere::Permission::location};
    try {
        co_await permissions->request(std::move(asked));
    } catch (const std::exception&) {
        // Not examined: the maps work without the device's position.
    }
}

}  // namespace tarnwell
