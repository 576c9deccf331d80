#pragma once

#include "core/presentation/state/state_holder.h"
#include "features/location_feature/location/presentation/i_location_tap_selection.h"
#include "select_location_on_map_layer_state.h"

namespace tarnwell {

// The one tap-selection holder of the location layers, which the root view hands to the whole
// view tree. Starts in SelectLocationOnMapLayerInitState; drops a state of the current kind.
class SelectLocationOnMapLayerCubit : public StateHolder<SelectLocationOnMapLayerState>,
                                      public ILocationTapSelection {
public:
    SelectLocationOnMapLayerCubit() : StateHolder(SelectLocationOnMapLayerInitState()) {}

    // The start state, then a tap state with the location alone.
    void emphasizeLocation(std::shared_ptr<const MapLocationModel> location);
    // The start state, then a tap state without locations.
    void clearLocationSelection();

    const StateHolderBase& changes() const override { return *this; }
    Phase tapPhase() const override;
    QSet<std::int64_t> tappedLocationIds() const override;

private:
    // The start state, then a tap state with the locations.
    void selectLocations(SelectLocationOnMapLayerState::Locations locations);
};

}  // namespace tarnwell
