#pragma once

#include <QCoroTask>
#include <QString>

#include "core/utils/json.h"

namespace tarnwell {

// Where the details view of the screen that logs an event is shown: "drawer_full",
// "drawer_partial", "drawer_collapsed" or "window".
class IDataContainerState {
public:
    virtual ~IDataContainerState() = default;
    virtual QString containerView() const = 0;
};

// Logs user actions with the common parameters of every event.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    [[nodiscard]] virtual QCoro::Task<void> logEvent(
        QString name, Json parameters = Json::object(), bool addDataContainerState = false,
        const IDataContainerState* context = nullptr) = 0;
};

}  // namespace tarnwell
