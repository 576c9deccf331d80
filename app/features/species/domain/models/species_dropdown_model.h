#pragma once

namespace tarnwell {

// An entry of the species drop-down; it carries nothing yet.
struct SpeciesDropdownModel {
    bool operator==(const SpeciesDropdownModel&) const = default;
};

}  // namespace tarnwell
