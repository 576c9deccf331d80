/*
 * Announces a basemap change by passing through loading to changed.
 */
#include "tile_cubit.h"

namespace tarnwell {

TileCubit::TileCubit() : StateHolder(TileState{TileStatus::initial}) {
}

void TileCubit::changeTile() {
    // Equal states are dropped, so without this step a second change would go unnoticed.
    emitState(TileState{TileStatus::loading});
    emitState(TileState{TileStatus::changed});
}

}  // namespace tarnwell
