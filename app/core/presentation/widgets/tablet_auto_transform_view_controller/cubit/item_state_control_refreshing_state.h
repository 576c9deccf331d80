#pragma once

#include "item_state_control_state.h"

namespace tarnwell {

// A refresh has begun.
struct ItemStateControlRefreshingState : ItemStateControlState {
    ItemStateControlRefreshingState() : ItemStateControlState(Kind::refreshing) {}
};

}  // namespace tarnwell
