#pragma once

#include "i_details_widget_state_manager.h"

namespace tarnwell {

// Where the health-and-safety record page is open.
class HealthAndSafetyDetailsWidgetStateManager final : public IDetailsWidgetStateManager {};

}  // namespace tarnwell
