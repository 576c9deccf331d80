#pragma once

#include "i_details_widget_state_manager.h"

namespace tarnwell {

// Where the job page is open.
class JobDetailsWidgetStateManager final : public IDetailsWidgetStateManager {};

}  // namespace tarnwell
