#pragma once

#include <memory>

#include "features/map/current_location/domain/usecases/toggle_follow_user_location_usecase.h"
#include "features/map/current_location/presentation/cubit/location_cubit.h"

namespace tarnwell::testing {

// A follow-mode holder whose next state the test names, also one no operation emits alone.
class ScriptedLocationCubit : public LocationCubit {
public:
    ScriptedLocationCubit() : LocationCubit(std::make_shared<ToggleFollowUserLocationUsecase>()) {}

    void emitNext(LocationState state) { emitState(std::move(state)); }
};

}  // namespace tarnwell::testing
