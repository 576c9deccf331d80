#include "job_page_action_button_factory.h"

#include "active_delete_job_button.h"
#include "active_job_list_action_button.h"
#include "active_map_action_button.h"

namespace tarnwell {

IActionButton* JobPageActionButtonFactory::makeMapButton(std::int64_t jobId) const {
    return new ActiveMapActionButton(jobId);
}

IActionButton* JobPageActionButtonFactory::makeJobListButton(std::int64_t jobId) const {
    return new ActiveJobListActionButton(jobId);
}

IActionButton* JobPageActionButtonFactory::makeDeleteJobButton(
    std::int64_t jobId, IDetailsWidget* detailsWidget) const {
    return new ActiveDeleteJobButton(jobId, detailsWidget);
}

}  // namespace tarnwell
