/*
 * Publishes a layer choice as two states in a row, both carrying the same entries.
 */
#include "job_location_map_filter_cubit.h"

namespace tarnwell {

JobLocationMapFilterCubit::JobLocationMapFilterCubit()
    : StateHolder(JobLocationMapFilterState(), Emission::SkipEqualAfterFirst) {
}

void JobLocationMapFilterCubit::setLayerSelection(
    JobLocationMapFilterState::LayerSelection layerSelection) {
    // This call copies the list, so the move has to stay in the second one.
    emitState(JobLocationMapFilterState(QStringLiteral("Layer Selection Changed"), layerSelection));
    emitState(
        JobLocationMapFilterState(QStringLiteral("Layer Selection"), std::move(layerSelection)));
}

}  // namespace tarnwell
