/*
 * Keeps a tap's hits together with its offset; a reset goes back to the initial state, so no hit
 * or offset of the earlier tap remains.
 */
#include "select_location_on_map_cubit.h"

namespace tarnwell {

SelectLocationOnMapCubit::SelectLocationOnMapCubit()
    : StateHolder(SelectLocationOnMapInitState(), Emission::SkipEqualAfterFirst) {
}

void SelectLocationOnMapCubit::setLocations(
    std::vector<SelectLocationOnMapState::HitLocation> locations, QPointF offset) {
    emitState(SelectLocationOnMapLocationsSetState(std::move(locations), offset));
}

void SelectLocationOnMapCubit::reset() {
    emitState(SelectLocationOnMapInitState());
}

}  // namespace tarnwell
