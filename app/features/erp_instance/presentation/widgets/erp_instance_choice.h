#pragma once

#include <cstddef>

#include "core/presentation/state/state_holder.h"

namespace tarnwell {

// What the picker's variants share across a rotation: the chosen entry and whether a
// registration is running (while it runs, "Next" stays disabled in every variant).
struct ErpInstanceChoiceState {
    std::size_t chosen = 0;
    bool registering = false;

    bool operator==(const ErpInstanceChoiceState&) const = default;
};

// Holds the choice for the picker's lifetime; emits only changes.
class ErpInstanceChoice final : public StateHolder<ErpInstanceChoiceState> {
public:
    ErpInstanceChoice() : StateHolder(ErpInstanceChoiceState{}) {}

    void choose(std::size_t index) {
        emitState(ErpInstanceChoiceState{index, state().registering});
    }
    void setRegistering(bool registering) {
        emitState(ErpInstanceChoiceState{state().chosen, registering});
    }
};

}  // namespace tarnwell
