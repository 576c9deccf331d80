#pragma once

#include "core/presentation/state/state_holder.h"

namespace tarnwell {

struct LoadUserProfileInitialState {
    bool operator==(const LoadUserProfileInitialState&) const = default;
};

// The user profile's state holder; it has only its initial state so far.
class LoadUserProfileCubit final : public StateHolder<LoadUserProfileInitialState> {
public:
    LoadUserProfileCubit() : StateHolder(LoadUserProfileInitialState{}) {}
};

}  // namespace tarnwell
