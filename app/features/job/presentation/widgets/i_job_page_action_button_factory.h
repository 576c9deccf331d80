#pragma once

#include <cstdint>
#include <memory>

class QWidget;

namespace tarnwell {

class IActionButton;
class DrawerWidget;
class IDetailsWidget;
class WindowWidget;

// Makes the job page's action buttons that belong to other features (showing the job on the map
// or in the list, deleting it), so the page does not depend on them. Each button is new and
// unparented; the page that asks takes it.
class IJobPageActionButtonFactory {
public:
    virtual ~IJobPageActionButtonFactory() = default;

    virtual IActionButton* makeMapButton(std::int64_t jobId) const = 0;
    virtual IActionButton* makeJobListButton(std::int64_t jobId) const = 0;
    virtual IActionButton* makeDeleteJobButton(std::int64_t jobId,
                                               IDetailsWidget* detailsWidget) const = 0;
    // "Capture" on a job page alone in its host, and beside the job list in the split screen;
    // none from a factory without them (the page shows the disabled "Capture").
    virtual IActionButton* makeCaptureButton(std::shared_ptr<IDetailsWidget> detailsWidget,
                                             std::shared_ptr<DrawerWidget> detailsWidgetForUpdate,
                                             std::int64_t jobId, QWidget* context) const {
        static_cast<void>(detailsWidget);
        static_cast<void>(detailsWidgetForUpdate);
        static_cast<void>(jobId);
        static_cast<void>(context);
        return nullptr;
    }
    virtual IActionButton* makeSplitScreenCaptureButton(
        std::shared_ptr<WindowWidget> windowWidgetForUpdate,
        std::shared_ptr<IDetailsWidget> panelTwoWidget,
        std::shared_ptr<IDetailsWidget> panelThreeWidget, std::int64_t jobId) const {
        static_cast<void>(windowWidgetForUpdate);
        static_cast<void>(panelTwoWidget);
        static_cast<void>(panelThreeWidget);
        static_cast<void>(jobId);
        return nullptr;
    }
};

}  // namespace tarnwell
