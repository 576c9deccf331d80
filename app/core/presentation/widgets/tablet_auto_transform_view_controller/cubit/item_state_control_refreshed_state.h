#pragma once

#include "item_state_control_state.h"

namespace tarnwell {

// Item views go back to their start, the details to their top.
struct ItemStateControlRefreshedState : ItemStateControlState {
    ItemStateControlRefreshedState() : ItemStateControlState(Kind::refreshed) {}
};

}  // namespace tarnwell
