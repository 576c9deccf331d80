/*
 * Bridges the layer list to state that lives elsewhere. The layer flags are read from and written
 * to MapLayerHelper's statics, so instances share one set of values, while the zoom and the reload
 * go through objects that may be absent.
 */
#include "main_map_layer_state.h"

#include "features/map/current_location/presentation/cubit/location_cubit.h"
#include "features/map/current_location/presentation/notifier/map_details_state_notifier.h"
#include "map_layer_helper.h"

namespace tarnwell {

MainMapLayerState::MainMapLayerState(std::shared_ptr<MapDetailsStateNotifier> mapDetails)
    : mapDetails_(std::move(mapDetails)) {
}

void MainMapLayerState::attachLocationCubit(const std::shared_ptr<LocationCubit>& locationCubit) {
    locationCubit_ = locationCubit;
}

std::optional<double> MainMapLayerState::lastCameraZoom() const {
    return mapDetails_ != nullptr ? mapDetails_->lastZoom() : std::nullopt;
}

bool MainMapLayerState::isJobLayerActive() const {
    return MapLayerHelper::jobLayerActive;
}

void MainMapLayerState::setJobLayerActive(bool active) {
    MapLayerHelper::jobLayerActive = active;
}

bool MainMapLayerState::isPropertyLayerActive() const {
    return MapLayerHelper::propertyLayerActive;
}

void MainMapLayerState::setPropertyLayerActive(bool active) {
    MapLayerHelper::propertyLayerActive = active;
}

// Locking keeps the holder alive for the length of the call; before the first attach the lock
// gives null as well, and the request is dropped rather than kept for later.
void MainMapLayerState::reloadMapData() {
    if (const std::shared_ptr<LocationCubit> locationCubit = locationCubit_.lock()) {
        locationCubit->loadMapDataAfterAutomaticLocationChanged();
    }
}

}  // namespace tarnwell
