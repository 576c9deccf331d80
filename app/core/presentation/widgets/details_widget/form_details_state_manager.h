#pragma once

#include "i_details_widget_state_manager.h"

namespace tarnwell {

// Where the page of a job's forms is open.
class FormDetailsStateManager final : public IDetailsWidgetStateManager {};

}  // namespace tarnwell
