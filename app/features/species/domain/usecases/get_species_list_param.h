#pragma once

namespace tarnwell {

// What the species list is asked with; it carries nothing yet.
struct GetSpeciesListParam {};

}  // namespace tarnwell
