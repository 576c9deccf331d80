#pragma once

#include "core/presentation/state/state_holder.h"
#include "select_inline_location_state.h"

namespace tarnwell {

// The selected inline location of one job location map (screen-local). A state equal to the
// current one is dropped once the holder has emitted; its first emission always goes out.
class SelectInlineLocationCubit : public StateHolder<SelectInlineLocationState> {
public:
    SelectInlineLocationCubit();

    void setLocation(std::shared_ptr<const LocationModel> location);
    void clearLocations();
    void reset();
};

}  // namespace tarnwell
