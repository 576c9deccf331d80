/*
 * Stands in for the analytics service in tests, keeping each logged event in memory together with
 * the screen names the tracker holds at that moment.
 */
#pragma once

#include <QString>
#include <vector>

#include "core/analytics/i_analytics_service.h"
#include "core/analytics/screen_tracker.h"

namespace tarnwell::testing {

// One logged event with the screen names the real service would have sent with it.
struct LoggedEvent {
    QString name;
    QString screenName;
    QString previousScreen;

    // Compares all three fields, so an expected event also pins the screen names.
    bool operator==(const LoggedEvent&) const = default;
};

inline void PrintTo(const LoggedEvent& event, std::ostream* out) {
    *out << event.name.toStdString() << " (screen " << event.screenName.toStdString()
         << ", previous " << event.previousScreen.toStdString() << ")";
}

class FakeAnalyticsService final : public IAnalyticsService {
public:
    // The data, the flag and the container state are dropped. Nothing is awaited before the event
    // is stored, so the names are those current when the body runs.
    [[nodiscard]] QCoro::Task<void> logEvent(QString name, Json, bool,
                                             const IDataContainerState*) override {
        events.push_back({name, ScreenTracker::currentScreen(), ScreenTracker::previousScreen()});
        co_return;
    }

    std::vector<QString> names() const {
        std::vector<QString> result;
        for (const LoggedEvent& event : events) {
            result.push_back(event.name);
        }
        return result;
    }

    std::vector<LoggedEvent> events;
};

}  // namespace tarnwell::testing
