#pragma once

#include <QString>

namespace tarnwell {

// Logs an event without parameters of its own through the locator's analytics service,
// without waiting; a missing or failing service never disturbs the caller.
void logEventInBackground(QString eventName);

}  // namespace tarnwell
