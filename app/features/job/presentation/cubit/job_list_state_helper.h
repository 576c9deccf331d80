#pragma once

#include "core/features/app_menu_bar/domain/i_job_list_state_resetter.h"

namespace tarnwell {

// Puts the job list back to its start before the tab bar leaves or re-enters it: no page in
// the details stacks, no details panel active, the list unloaded (so its next build loads
// again) and, on a tablet, the list over the full width.
class JobListStateHelper final : public IJobListStateResetter {
public:
    void resetJobListStates(QWidget* context) override;
};

}  // namespace tarnwell
