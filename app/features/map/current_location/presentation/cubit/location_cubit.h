#pragma once

#include <memory>

#include "core/presentation/state/state_holder.h"
#include "location_state.h"

namespace tarnwell {

class ToggleFollowUserLocationUsecase;

// The follow mode of one map screen, "Init" at creation. A state equal to the current one is
// dropped once the holder has emitted.
class LocationCubit : public StateHolder<LocationState> {
public:
    explicit LocationCubit(std::shared_ptr<ToggleFollowUserLocationUsecase> toggleFollow);

    void followUserLocation();
    void unfollowUserLocation();
    // After a camera move of the application's own: "init", then the centre state, so every call
    // reaches the listeners, also when the centre state is the current one.
    void loadMapDataAfterAutomaticLocationChanged();

private:
    std::shared_ptr<ToggleFollowUserLocationUsecase> toggleFollow_;
};

}  // namespace tarnwell
