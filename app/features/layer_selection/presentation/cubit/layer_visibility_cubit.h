#pragma once

#include "core/presentation/state/state_holder.h"
#include "features/layer_selection/data/models/layer_selection_model.h"
#include "layer_visibility_state.h"

namespace tarnwell {

// Tells the map's location layers that a layer was switched on or off. One for the run. A
// state equal to the current one is dropped once the holder has emitted.
class LayerVisibilityCubit : public StateHolder<LayerVisibilityState> {
public:
    LayerVisibilityCubit();

    // The start state, then the change state, of the layer: every call reaches the listeners
    // twice, also for the same layer twice in a row.
    void toggleLayerVisibility(const LayerSelectionModel& layer);
};

}  // namespace tarnwell
