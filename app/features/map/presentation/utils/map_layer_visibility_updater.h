#pragma once

#include "core/features/app_menu_bar/domain/i_map_layer_visibility_updater.h"

namespace tarnwell {

// The home screen's way to MapLayerHelper, which it awaits before it shows the map.
class MapLayerVisibilityUpdater final : public IMapLayerVisibilityUpdater {
public:
    [[nodiscard]] QCoro::Task<void> setMapLayerVisibility() override;
};

}  // namespace tarnwell
