#include "log_event_in_background.h"

#include <QCoroTask>
#include <memory>

#include "core/analytics/i_analytics_service.h"
#include "core/utils/service_locator.h"
#include "detached_task.h"

namespace tarnwell {

namespace {

[[nodiscard]] QCoro::Task<void> logEvent(QString eventName, Json parameters) {
    const std::shared_ptr<IAnalyticsService> analytics = sl().get<IAnalyticsService>();
    co_await analytics->logEvent(std::move(eventName), std::move(parameters));
}

}  // namespace

void logEventInBackground(QString eventName, Json parameters) {
    runDetached(logEvent(std::move(eventName), std::move(parameters)));
}

}  // namespace tarnwell
