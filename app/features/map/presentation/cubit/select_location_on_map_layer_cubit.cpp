#include "select_location_on_map_layer_cubit.h"

namespace tarnwell {

void SelectLocationOnMapLayerCubit::emphasizeLocation(
    std::shared_ptr<const MapLocationModel> location) {
    selectLocations({std::move(location)});
}

void SelectLocationOnMapLayerCubit::clearLocationSelection() {
    selectLocations({});
}

void SelectLocationOnMapLayerCubit::selectLocations(
    SelectLocationOnMapLayerState::Locations locations) {
    emitState(SelectLocationOnMapLayerTapOnStartState());
    emitState(SelectLocationOnMapLayerTapOnState(std::move(locations)));
}

ILocationTapSelection::Phase SelectLocationOnMapLayerCubit::tapPhase() const {
    switch (state().kind()) {
        case SelectLocationOnMapLayerState::Kind::tapOnStart:
            return Phase::started;
        case SelectLocationOnMapLayerState::Kind::tapOn:
            return Phase::tapped;
        case SelectLocationOnMapLayerState::Kind::init:
            break;
    }
    return Phase::none;
}

QSet<std::int64_t> SelectLocationOnMapLayerCubit::tappedLocationIds() const {
    QSet<std::int64_t> ids;
    for (const auto& location : state().locations()) {
        if (location) {
            ids.insert(location->id);
        }
    }
    return ids;
}

}  // namespace tarnwell
