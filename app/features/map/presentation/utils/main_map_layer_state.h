#pragma once

#include <memory>

#include "features/layer_selection/presentation/utils/i_main_map_layer_state.h"

namespace tarnwell {

class LocationCubit;
class MapDetailsStateNotifier;

// The main map for the layer list: the last camera of the shared MapDetailsStateNotifier, the
// flags of MapLayerHelper, and the follow-mode holder of the map screen that is shown, which
// that screen attaches when it builds.
class MainMapLayerState final : public IMainMapLayerState {
public:
    explicit MainMapLayerState(std::shared_ptr<MapDetailsStateNotifier> mapDetails);

    // The screen keeps the holder; a holder that has gone reloads nothing.
    void attachLocationCubit(const std::shared_ptr<LocationCubit>& locationCubit);

    std::optional<double> lastCameraZoom() const override;
    bool isJobLayerActive() const override;
    void setJobLayerActive(bool active) override;
    bool isPropertyLayerActive() const override;
    void setPropertyLayerActive(bool active) override;
    void reloadMapData() override;

private:
    std::shared_ptr<MapDetailsStateNotifier> mapDetails_;
    std::weak_ptr<LocationCubit> locationCubit_;
};

}  // namespace tarnwell
