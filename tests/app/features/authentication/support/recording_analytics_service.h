/*
 * Keeps analytics events in memory so that a test can compare them afterwards. A logEvent call
 * adds one entry to events and one to containerViews, so both vectors have the same length and one
 * index stands for the same call in both. The names method reduces the events to their names in
 * call order.
 */
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/analytics/i_analytics_service.h"

namespace tarnwell::testing {

// Writes down each event with its own parameters.
class RecordingAnalyticsService final : public IAnalyticsService {
public:
    struct Event {
        QString name;
        Json parameters;
        bool operator==(const Event&) const = default;
    };

    [[nodiscard]] QCoro::Task<void> logEvent(QString name, Json parameters,
                                             bool addDataContainerState,
                                             const IDataContainerState* context) override {
        events.push_back({std::move(name), std::move(parameters)});
        // The context is asked for its view only when the flag is set and the pointer is not null.
        // Otherwise an empty entry is added, which keeps the indexes aligned.
        containerViews.push_back(addDataContainerState && context != nullptr
                                     ? std::optional<QString>(context->containerView())
                                     : std::nullopt);
        co_return;
    }

    std::vector<QString> names() const {
        std::vector<QString> result;
        for (const Event& event : events) {
            result.push_back(event.name);
        }
        return result;
    }

    std::vector<Event> events;
    // Per event, the container view asked for with it; none when it was not.
    std::vector<std::optional<QString>> containerViews;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// recorder.
inline void PrintTo(const RecordingAnalyticsService::Event& event, std::ostream* out) {
    *out << event.name.toStdString() << ' ' << event.parameters.dump();
}

}  // namespace tarnwell::testing
