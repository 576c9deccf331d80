#pragma once

#include "i_details_widget_state_manager.h"

namespace tarnwell {

// Where the location page is open.
class LocationDetailsStateManager final : public IDetailsWidgetStateManager {};

}  // namespace tarnwell
