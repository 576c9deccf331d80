#pragma once

#include "i_details_widget_state_manager.h"

namespace tarnwell {

// Where the enterprise job page is open.
class EnterpriseJobDetailsStateManager final : public IDetailsWidgetStateManager {};

}  // namespace tarnwell
