/*
 * Decides from the user's layer choices whether a layer is hidden, either on a given list or on
 * the one in the registered view model.
 */
#include "features/location_feature/location/presentation/location_layer_selection.h"

#include <algorithm>

#include "core/utils/service_locator.h"
#include "features/location_feature/location/presentation/view_model/location_selection_view_model.h"

namespace tarnwell::location_layer_selection {

bool isSwitchedOff(const LayerSelections& selections, std::int64_t layerId) {
    // Null entries are skipped, and the search ends at the first match: off, then on, for the same
    // layer counts as off.
    const auto choice = std::find_if(
        selections.begin(), selections.end(),
        [layerId](const auto& selection) { return selection && selection->layerId() == layerId; });
    return choice != selections.end() && !(*choice)->isSelected();
}

bool isSwitchedOffNow(std::int64_t layerId) {
    const auto& selections = sl().get<LocationSelectionViewModel>()->layerSelections;
    // Without any selections the layer counts as shown.
    return selections && isSwitchedOff(*selections, layerId);
}

}  // namespace tarnwell::location_layer_selection
