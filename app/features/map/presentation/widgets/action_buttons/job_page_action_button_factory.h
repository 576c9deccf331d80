/*
 * Implements the job feature's button interface in the map feature, so the job page can show these
 * buttons without including their classes. The page picks the capture method that fits its layout:
 * one for a details widget, one for a window with panels.
 */
#pragma once

#include "features/job/presentation/widgets/i_job_page_action_button_factory.h"

namespace tarnwell {

// The job page's "Map", "Jobs", "Delete" and "Capture".
class JobPageActionButtonFactory final : public IJobPageActionButtonFactory {
public:
    IActionButton* makeMapButton(std::int64_t jobId) const override;
    IActionButton* makeJobListButton(std::int64_t jobId) const override;
    // The pointer is not owning, so the caller keeps the widget alive.
    IActionButton* makeDeleteJobButton(std::int64_t jobId,
                                       IDetailsWidget* detailsWidget) const override;
    // The shared pointers are taken by value, so a caller can move its share in.
    IActionButton* makeCaptureButton(std::shared_ptr<IDetailsWidget> detailsWidget,
                                     std::shared_ptr<DrawerWidget> detailsWidgetForUpdate,
                                     std::int64_t jobId, QWidget* context) const override;
    IActionButton* makeSplitScreenCaptureButton(std::shared_ptr<WindowWidget> windowWidgetForUpdate,
                                                std::shared_ptr<IDetailsWidget> panelTwoWidget,
                                                std::shared_ptr<IDetailsWidget> panelThreeWidget,
                                                std::int64_t jobId) const override;
};

}  // namespace tarnwell
