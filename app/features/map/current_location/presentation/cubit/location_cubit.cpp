/*
 * Turns each call into one emitted state, or two after an automatic camera move. The derived state
 * classes add no fields, so kind and text are all that tells the states apart for listeners.
 */
#include "location_cubit.h"

#include "features/map/current_location/domain/usecases/toggle_follow_user_location_usecase.h"

namespace tarnwell {

LocationCubit::LocationCubit(std::shared_ptr<ToggleFollowUserLocationUsecase> toggleFollow)
    : StateHolder(LocationState(), Emission::SkipEqualAfterFirst),
      toggleFollow_(std::move(toggleFollow)) {
}

void LocationCubit::followUserLocation() {
    emitState(FollowLocationState());
}

void LocationCubit::unfollowUserLocation() {
    emitState(UnfollowLocationState());
}

void LocationCubit::loadMapDataAfterAutomaticLocationChanged() {
    emitState(LocationState(QStringLiteral("init")));
    emitState(CenterMapLocationState());
}

}  // namespace tarnwell
