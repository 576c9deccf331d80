#pragma once

#include <cstdint>

#include "features/layer_selection/data/models/layer_selection_model.h"

namespace tarnwell::location_layer_selection {

// Whether the user switched the layer off: its first choice among the selections is not
// selected. A layer without a choice is shown.
bool isSwitchedOff(const LayerSelections& selections, std::int64_t layerId);

// The same test on the selections the registered view model holds now; they are not loaded.
bool isSwitchedOffNow(std::int64_t layerId);

}  // namespace tarnwell::location_layer_selection
