#pragma once

#include "i_details_widget_state_manager.h"

namespace tarnwell {

// Where the register record page is open.
class RegisterDetailsStateManager final : public IDetailsWidgetStateManager {};

}  // namespace tarnwell
