#pragma once

#include <functional>
#include <optional>

#include "core/platform/i_platform.h"
#include "i_analytics_service.h"

namespace tarnwell {

// Writes each event with its common parameters to the developer log; no event leaves the
// device. The log line masks the registration code; the event keeps it.
class AnalyticsService final : public IAnalyticsService {
public:
    using Orientation = std::function<std::optional<QString>()>;

    // orientation gives "portrait" or "landscape" of the root view, nothing while there is none.
    AnalyticsService(const IPlatform& platform, Orientation orientation = {});

    [[nodiscard]] QCoro::Task<void> logEvent(QString name, Json parameters,
                                             bool addDataContainerState,
                                             const IDataContainerState* context) override;

    // The parameters every event carries, in their order.
    Json commonParameters();
    static QString logLine(const QString& name, const Json& parameters);

private:
    void writeEvent(const QString& name, Json parameters, bool addDataContainerState,
                    const IDataContainerState* context);

    const IPlatform& platform_;
    Orientation orientation_;
    std::optional<GenericDeviceRecord> deviceRecord_;
};

}  // namespace tarnwell
