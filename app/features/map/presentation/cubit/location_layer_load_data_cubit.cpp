/*
 * Announces a reload as a start state followed by the extent, so that two refreshes in a row still
 * differ.
 */
#include "location_layer_load_data_cubit.h"

namespace tarnwell {

LocationLayerLoadDataCubit::LocationLayerLoadDataCubit()
    : StateHolder(LocationLayerLoadDataState(), Emission::SkipEqualAfterFirst) {
}

void LocationLayerLoadDataCubit::refresh(GeometryExtent extent) {
    emitState(LocationLayerRefreshStartState());
    emitState(LocationLayerRefreshState(extent));
}

}  // namespace tarnwell
