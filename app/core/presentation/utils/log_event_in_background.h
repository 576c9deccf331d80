#pragma once

#include <QCoroTask>
#include <QString>

#include "core/utils/json.h"

class QWidget;

namespace tarnwell {

// Logs an event through the locator's analytics service, without waiting; a missing or failing
// service never disturbs the caller.
void logEventInBackground(QString eventName, Json parameters = Json::object());

// The same with the details views' place ("container_view") read through the view now.
void logEventWithContainerView(const QWidget* view, QString eventName,
                               Json parameters = Json::object());
// The same, for a caller that waits until the event is written.
[[nodiscard]] QCoro::Task<void> logEventWithContainerViewAndWait(const QWidget* view,
                                                                 QString eventName,
                                                                 Json parameters = Json::object());

}  // namespace tarnwell
