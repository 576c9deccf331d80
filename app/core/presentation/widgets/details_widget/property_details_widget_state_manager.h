#pragma once

#include "i_details_widget_state_manager.h"

namespace tarnwell {

// Where the property page is open.
class PropertyDetailsWidgetStateManager final : public IDetailsWidgetStateManager {};

}  // namespace tarnwell
