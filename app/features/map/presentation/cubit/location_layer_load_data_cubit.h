#pragma once

#include "core/presentation/state/state_holder.h"
#include "location_layer_load_data_state.h"

namespace tarnwell {

// Tells one map screen's location layers to load an extent; one per map screen.
class LocationLayerLoadDataCubit : public StateHolder<LocationLayerLoadDataState> {
public:
    LocationLayerLoadDataCubit();

    // The start state, then the extent: each call reloads the layers once, also with the same
    // extent again.
    void refresh(GeometryExtent extent);
};

}  // namespace tarnwell
