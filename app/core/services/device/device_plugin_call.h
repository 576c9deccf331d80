#pragma once

#include <QCoroTask>
#include <string>

#include "core/utils/json.h"

namespace tarnwell {

// A call to a device plug-in for the forms engine's device services: the result, or
// quillmere::DeviceServiceError with the plug-in's error code ("not_implemented" when no plug-in
// answers).
[[nodiscard]] QCoro::Task<Json> callDevicePlugin(std::string channel, std::string method,
                                                 Json arguments = nullptr);

}  // namespace tarnwell
