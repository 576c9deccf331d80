#pragma once

#include <QString>

#include "core/utils/json.h"

namespace tarnwell {

// Logs an event through the locator's analytics service, without waiting; a missing or failing
// service never disturbs the caller.
void logEventInBackground(QString eventName, Json parameters = Json::object());

}  // namespace tarnwell
