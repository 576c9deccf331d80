#pragma once

#include <variant>

namespace tarnwell {

struct SpeciesDropdownInitialState {
    bool operator==(const SpeciesDropdownInitialState&) const = default;
};

// The species drop-down's states: only the initial one so far.
using SpeciesDropdownState = std::variant<SpeciesDropdownInitialState>;

}  // namespace tarnwell
