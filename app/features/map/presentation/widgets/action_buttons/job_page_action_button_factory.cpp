/*
 * Creates the job page's buttons, so that page needs to know the IActionButton interface but not
 * the concrete classes. Arguments go straight to the constructors, and the factory holds no state
 * between calls.
 */
#include "job_page_action_button_factory.h"

#include "active_delete_job_button.h"
#include "active_job_list_action_button.h"
#include "active_map_action_button.h"
#include "active_non_splittable_screen_capture_action_button.h"
#include "active_splittable_screen_capture_button.h"

namespace tarnwell {

IActionButton* JobPageActionButtonFactory::makeMapButton(std::int64_t jobId) const {
    return new ActiveMapActionButton(jobId);
}

IActionButton* JobPageActionButtonFactory::makeJobListButton(std::int64_t jobId) const {
    return new ActiveJobListActionButton(jobId);
}

// The details widget comes as a raw pointer here, unlike in the capture methods, so this call
// takes no share in its lifetime.
IActionButton* JobPageActionButtonFactory::makeDeleteJobButton(
    std::int64_t jobId, IDetailsWidget* detailsWidget) const {
    return new ActiveDeleteJobButton(jobId, detailsWidget);
}

// The two shared pointers are moved on, so the factory keeps no reference to the host after the
// call.
IActionButton* JobPageActionButtonFactory::makeCaptureButton(
    std::shared_ptr<IDetailsWidget> detailsWidget,
    std::shared_ptr<DrawerWidget> detailsWidgetForUpdate, std::int64_t jobId,
    QWidget* context) const {
    return new ActiveNonSplittableScreenCaptureActionButton(
        std::move(detailsWidget), std::move(detailsWidgetForUpdate), jobId, context);
}

// Takes a window and two panels where makeCaptureButton() takes a details widget and a drawer, and
// needs no context widget.
IActionButton* JobPageActionButtonFactory::makeSplitScreenCaptureButton(
    std::shared_ptr<WindowWidget> windowWidgetForUpdate,
    std::shared_ptr<IDetailsWidget> panelTwoWidget,
    std::shared_ptr<IDetailsWidget> panelThreeWidget, std::int64_t jobId) const {
    return new ActiveSplittableScreenCaptureButton(std::move(windowWidgetForUpdate),
                                                   std::move(panelTwoWidget),
                                                   std::move(panelThreeWidget), jobId);
}

}  // namespace tarnwell
