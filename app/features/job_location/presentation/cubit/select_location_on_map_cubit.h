#pragma once

#include "core/presentation/state/state_holder.h"
#include "select_location_on_map_state.h"

namespace tarnwell {

// The outcome of the last tap on the interactive job location map (screen-local). A state equal
// to the current one is dropped once the holder has emitted; its first emission always goes out.
class SelectLocationOnMapCubit : public StateHolder<SelectLocationOnMapState> {
public:
    SelectLocationOnMapCubit();

    void setLocations(std::vector<SelectLocationOnMapState::HitLocation> locations, QPointF offset);
    void reset();
};

}  // namespace tarnwell
