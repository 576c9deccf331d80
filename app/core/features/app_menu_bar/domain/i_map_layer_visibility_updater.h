#pragma once

#include <QCoroTask>

namespace tarnwell {

// Sets the job and property layers' visibility from the user's layer selection and the map's
// zoom. The map feature registers it in the service locator; until then there are no layers.
class IMapLayerVisibilityUpdater {
public:
    virtual ~IMapLayerVisibilityUpdater() = default;
    [[nodiscard]] virtual QCoro::Task<void> setMapLayerVisibility() = 0;
};

}  // namespace tarnwell
