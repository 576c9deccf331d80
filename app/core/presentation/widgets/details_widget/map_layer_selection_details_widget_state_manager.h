#pragma once

#include "i_details_widget_state_manager.h"

namespace tarnwell {

// Where the map layer list is open.
class MapLayerSelectionDetailsWidgetStateManager final : public IDetailsWidgetStateManager {};

}  // namespace tarnwell
