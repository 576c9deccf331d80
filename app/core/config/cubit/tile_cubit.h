#pragma once

#include "core/presentation/state/state_holder.h"
#include "tile_state.h"

namespace tarnwell {

// Tells the basemap layers and credit views that the current basemap changed; they read it
// again from MapConstants. One instance for the run, initial at creation. A state equal to the
// current one is dropped.
class TileCubit : public StateHolder<TileState> {
public:
    TileCubit();

    // Loading, then changed: every call reaches the listeners twice, also when the status is
    // changed already.
    void changeTile();
};

}  // namespace tarnwell
