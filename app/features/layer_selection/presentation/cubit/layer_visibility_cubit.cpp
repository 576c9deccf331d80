/*
 * Alternating a start state and a change state keeps neighbouring states unequal, so the holder's
 * skipping of equal states does not swallow a toggle.
 */
#include "layer_visibility_cubit.h"

namespace tarnwell {

LayerVisibilityCubit::LayerVisibilityCubit()
    : StateHolder(MapLayerVisibilityInitialState(), Emission::SkipEqualAfterFirst) {
}

void LayerVisibilityCubit::toggleLayerVisibility(const LayerSelectionModel& layer) {
    emitState(MapLayerStartVisibilityChangeState(layer.layerId()));
    emitState(MapLayerVisibilityChangeState(layer.layerId()));
}

}  // namespace tarnwell
