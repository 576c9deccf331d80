/*
 * Logs a screen's event unless that screen is already the current one.
 */
#include "set_screen_name_and_log_event.h"

#include <memory>

#include "core/analytics/i_analytics_service.h"
#include "core/analytics/screen_tracker.h"
#include "core/utils/service_locator.h"

namespace tarnwell {

// The strings are taken by value because the coroutine may outlive the caller's own.
[[nodiscard]] QCoro::Task<void> setScreenNameAndLogEvent(QString screenName, QString eventName) {
    if (screenName == ScreenTracker::currentScreen()) {
        co_return;
    }
    // Set before the wait, so a repeated call for this screen returns early even while the event
    // is being logged.
    ScreenTracker::setCurrentScreen(screenName);
    const std::shared_ptr<IAnalyticsService> analytics = sl().get<IAnalyticsService>();
    Json parameters = Json::object();
    co_await analytics->logEvent(std::move(eventName), std::move(parameters));
}

}  // namespace tarnwell
