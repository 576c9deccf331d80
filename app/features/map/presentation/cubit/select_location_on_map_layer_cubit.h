#pragma once

#include "core/presentation/state/state_holder.h"
#include "select_location_on_map_layer_state.h"

namespace tarnwell {

// The one tap-selection holder of the location layers, which the root view hands to the whole
// view tree. Starts in SelectLocationOnMapLayerInitState.
class SelectLocationOnMapLayerCubit : public StateHolder<SelectLocationOnMapLayerState> {
public:
    SelectLocationOnMapLayerCubit() : StateHolder(SelectLocationOnMapLayerInitState()) {}
};

}  // namespace tarnwell
