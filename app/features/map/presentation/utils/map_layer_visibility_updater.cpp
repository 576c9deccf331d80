/*
 * Hands the caller MapLayerHelper's own task, adding no state or steps.
 */
#include "map_layer_visibility_updater.h"

#include "map_layer_helper.h"

namespace tarnwell {

QCoro::Task<void> MapLayerVisibilityUpdater::setMapLayerVisibility() {
    return MapLayerHelper::setMapLayerVisibility();
}

}  // namespace tarnwell
