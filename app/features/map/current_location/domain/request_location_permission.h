#pragma once

#include <QCoroTask>
#include <memory>

#include "quillmere/src/core/i_permissions.h"

namespace tarnwell {

// Asks for the location permission, as each map screen does when it opens. Completes once the
// platform has answered, whatever the answer: a refusal, an error or a missing plug-in counts as
// answered, and the map goes on without a position.
[[nodiscard]] QCoro::Task<void> requestLocationPermission(
    std::shared_ptr<quillmere::IPermissions> permissions);

}  // namespace tarnwell
