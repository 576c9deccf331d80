/*
 * Sends analytics events through the service registered in the locator. The three entry points
 * share logEventQuietly, which does nothing without a service and turns a standard exception into
 * a warning. Two of them run it detached; the third returns its task for the caller to await.
 */
#include "log_event_in_background.h"

#include <QCoroTask>
#include <QDebug>
#include <exception>
#include <memory>
#include <optional>

#include "core/analytics/i_analytics_service.h"
#include "core/analytics/view_container_state.h"
#include "core/utils/service_locator.h"
#include "detached_task.h"

namespace tarnwell {

namespace {

// The container view travels by value: the coroutine keeps its own copy.
[[nodiscard]] QCoro::Task<void> logEventQuietly(QString eventName, Json parameters,
                                                std::optional<ViewContainerState> container) {
    try {
        if (!sl().isRegistered<IAnalyticsService>()) {
            co_return;
        }
        // The shared pointer, held in the coroutine, keeps the service alive until the awaited
        // write has ended.
        const std::shared_ptr<IAnalyticsService> analytics = sl().get<IAnalyticsService>();
        // The pointer refers to the coroutine's own copy, which outlives the await. Flag and
        // pointer agree: without a container they are false and null.
        co_await analytics->logEvent(std::move(eventName), std::move(parameters),
                                     container.has_value(), container ? &*container : nullptr);
    } catch (const std::exception& error) {
        qWarning() << "Logging an event failed:" << error.what();
    }
}

}  // namespace

void logEventInBackground(QString eventName, Json parameters) {
    runDetached(logEventQuietly(std::move(eventName), std::move(parameters), std::nullopt));
}

void logEventWithContainerView(const QWidget* view, QString eventName, Json parameters) {
    runDetached(
        logEventQuietly(std::move(eventName), std::move(parameters), ViewContainerState(view)));
}

QCoro::Task<void> logEventWithContainerViewAndWait(const QWidget* view, QString eventName,
                                                   Json parameters) {
    return logEventQuietly(std::move(eventName), std::move(parameters), ViewContainerState(view));
}

}  // namespace tarnwell
