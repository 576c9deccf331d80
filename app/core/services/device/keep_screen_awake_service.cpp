/*
 * Forwards the request and returns the platform's own task.
 */
#include "keep_screen_awake_service.h"

#include "core/platform/platform.h"

namespace tarnwell {

QCoro::Task<bool> KeepScreenAwakeService::setKeepScreenAwake(bool on) {
    return Platform::current().setKeepScreenAwake(on);
}

}  // namespace tarnwell
