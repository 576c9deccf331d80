#pragma once

#include <QCoroTask>
#include <QString>

namespace tarnwell {

// Records a screen for analytics: unless it is already the current screen, the current name
// becomes the previous one, this name the current one, and the event is logged.
[[nodiscard]] QCoro::Task<void> setScreenNameAndLogEvent(QString screenName, QString eventName);

}  // namespace tarnwell
