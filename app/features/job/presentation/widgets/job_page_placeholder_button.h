#pragma once

#include "core/presentation/widgets/figma/placeholder_action_button.h"

namespace tarnwell {

// The disabled stand-ins for the job page actions that no feature has registered a button for.
class JobPagePlaceholderButton {
public:
    // The stand-ins of "Jobs" and "Delete".
    static PlaceholderActionButton* jobList();
    static PlaceholderActionButton* deleteJob();
};

}  // namespace tarnwell
