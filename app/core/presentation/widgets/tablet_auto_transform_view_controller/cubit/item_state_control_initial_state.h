#pragma once

#include "item_state_control_state.h"

namespace tarnwell {

// Nothing asked yet.
struct ItemStateControlInitialState : ItemStateControlState {
    ItemStateControlInitialState() : ItemStateControlState(Kind::initial) {}
};

}  // namespace tarnwell
