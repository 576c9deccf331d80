#pragma once

#include "features/job/presentation/widgets/i_job_page_action_button_factory.h"

namespace tarnwell {

// The job page's "Map", "Jobs" and "Delete".
class JobPageActionButtonFactory final : public IJobPageActionButtonFactory {
public:
    IActionButton* makeMapButton(std::int64_t jobId) const override;
    IActionButton* makeJobListButton(std::int64_t jobId) const override;
    IActionButton* makeDeleteJobButton(std::int64_t jobId,
                                       IDetailsWidget* detailsWidget) const override;
};

}  // namespace tarnwell
