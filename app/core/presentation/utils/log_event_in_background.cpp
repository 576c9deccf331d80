#include "log_event_in_background.h"

#include <QCoroTask>
#include <memory>

#include "core/analytics/i_analytics_service.h"
#include "core/utils/service_locator.h"
#include "detached_task.h"

namespace tarnwell {

namespace {

[[nodiscard]] QCoro::Task<void> logEvent(QString eventName) {
    const std::shared_ptr<IAnalyticsService> analytics = sl().get<IAnalyticsService>();
    Json parameters = Json::object();
    co_await analytics->logEvent(std::move(eventName), std::move(parameters));
}

}  // namespace

void logEventInBackground(QString eventName) {
    runDetached(logEvent(std::move(eventName)));
}

}  // namespace tarnwell
