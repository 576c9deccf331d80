#pragma once

#include <QCoroTask>
#include <string>

#include "oauth_client/json.h"
#include "tarnwell_engine/messenger.h"

namespace tarnwell::oauth {

// Calls a plug-in's method on the messenger and gives its result; an error answer or none throws
// PluginCallException.
[[nodiscard]] QCoro::Task<Json> callPlugin(const TwMessenger* messenger, std::string channel,
                                           std::string method, Json arguments);

}  // namespace tarnwell::oauth
