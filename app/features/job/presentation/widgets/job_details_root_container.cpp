/*
 * Fills the job page with its title, body and action buttons, and makes the copies and rotated
 * pages that show the same job elsewhere. Building the body turns the job into sections and keeps
 * them in the page, and a clone takes over those sections instead of building them again. A
 * rotated page takes only the job and the screen name and is initialised in full. The buttons come
 * from a factory looked up at each call; without one, inactive or placeholder buttons fill the
 * places.
 */
#include "job_details_root_container.h"

#include "actionable_button_slot.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/figma/action_buttons/inactive_capture_action_button.h"
#include "core/presentation/widgets/figma/action_buttons/inactive_map_action_button.h"
#include "core/presentation/widgets/figma/action_buttons/inactive_navigate_action_button.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/figma/drawer_title.h"
#include "core/presentation/widgets/figma/i_action_button.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/actionable_details_widget_notifier.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "core/utils/service_locator.h"
#include "i_job_page_action_button_factory.h"
#include "job_page_placeholder_button.h"

namespace tarnwell {

namespace {

// The feature that makes the map, job-list and delete buttons, when one is registered.
std::shared_ptr<IJobPageActionButtonFactory> jobPageButtonFactory() {
    if (sl().isRegistered<IJobPageActionButtonFactory>()) {
        return sl().get<IJobPageActionButtonFactory>();
    }
    return nullptr;
}

// Null when no notifier is registered; the split-screen slots are then given that null.
std::shared_ptr<ActionableDetailsWidgetNotifier> jobPageActionableNotifier() {
    if (sl().isRegistered<ActionableDetailsWidgetNotifier>()) {
        return sl().get<ActionableDetailsWidgetNotifier>();
    }
    return nullptr;
}

}  // namespace

JobDetailsRootContainer::JobDetailsRootContainer(JobModel job,
                                                 std::optional<ScreenName> currentScreenName)
    : RootContainerOf(std::move(job), currentScreenName) {
}

DrawerTitle* JobDetailsRootContainer::buildTitle() const {
    return new DrawerTitle(containerData().title);
}

IDetailsContainer* JobDetailsRootContainer::buildDetailsContainer(QWidget* context) {
    // The mutable job is needed because buildSectionList writes local paths into its file entries.
    // Each call replaces the sections kept from the last one.
    sectionList_ = buildSectionList(mutableContainerData());
    return new InfoDetailsContainer(sectionList_, context);
}

bool JobDetailsRootContainer::isDeletable() const {
    // An id of -5 is deletable as it stands; an id of 12 is deletable only with adhoc data.
    return containerData().id < 0 || containerData().adhocAssociatedData.has_value();
}

IActionButton* JobDetailsRootContainer::firstButton(
    const IJobPageActionButtonFactory* factory) const {
    const std::int64_t jobId = containerData().id;
    if (isOnTheJobListScreen()) {
        return factory != nullptr ? factory->makeMapButton(jobId) : new InactiveMapActionButton();
    }
    if (isOnTheMapScreen()) {
        return factory != nullptr ? factory->makeJobListButton(jobId)
                                  : JobPagePlaceholderButton::jobList();
    }
    // On other screens there is no first button, and addActionButtons tests for this null before
    // adding.
    return nullptr;
}

IActionButton* JobDetailsRootContainer::deleteOrNavigateButton(
    const IJobPageActionButtonFactory* factory, std::shared_ptr<IDetailsWidget> host) const {
    if (!isDeletable()) {
        return new InactiveNavigateActionButton();
    }
    // The delete button gets a bare pointer, so this call gives it no share in the host's
    // lifetime.
    return factory != nullptr ? factory->makeDeleteJobButton(containerData().id, host.get())
                              : JobPagePlaceholderButton::deleteJob();
}

void JobDetailsRootContainer::addActionButtons(QWidget* context,
                                               std::shared_ptr<IDetailsWidget> host,
                                               std::shared_ptr<IDetailsWidget> hostForUpdate) {
    clearActionButtons();
    const std::shared_ptr<IJobPageActionButtonFactory> factory = jobPageButtonFactory();
    if (IActionButton* first = firstButton(factory.get())) {
        addActionButton(first);
    }
    // The host is copied here because the capture call below moves it away; with the two swapped,
    // the delete button would be made with a null host.
    addActionButton(deleteOrNavigateButton(factory.get(), host));
    IActionButton* capture =
        factory != nullptr ? factory->makeCaptureButton(
            std::move(host), std::dynamic_pointer_cast<DrawerWidget>(hostForUpdate),
            containerData().id, context)
                           : nullptr;
    // No factory and a factory that returns null end the same way, with the inactive button, so
    // the capture place is filled in either case.
    addActionButton(capture != nullptr ? capture : new InactiveCaptureActionButton());
}

void JobDetailsRootContainer::addActionButtonsForSplittableScreen(
    std::shared_ptr<IDetailsWidget> detailsWidget, std::shared_ptr<IDetailsWidget> mainWindow,
    std::shared_ptr<IDetailsWidget> formPanel, std::shared_ptr<IDetailsWidget> jobPanel) {
    clearActionButtons();
    const std::shared_ptr<IJobPageActionButtonFactory> factory = jobPageButtonFactory();
    const std::shared_ptr<ActionableDetailsWidgetNotifier> actionable = jobPageActionableNotifier();
    const std::int64_t jobId = containerData().id;
    // The builder holds the factory and the job id by value and so does not depend on the page. A
    // false flag gives the inactive button even when there is a factory.
    addActionButton(new ActionableButtonSlot(actionable, [factory, jobId](bool isActionable) {
        // The casts make the lambda's deduced return type QWidget*, the type the two slots below
        // spell out.
        return isActionable && factory != nullptr
                   ? static_cast<QWidget*>(factory->makeMapButton(jobId))
                   : static_cast<QWidget*>(new InactiveMapActionButton());
    }));
    // This builder ignores the flag, as only isDeletable chooses between the two buttons. It
    // captures the page itself, so the page must still exist whenever the slot calls it.
    addActionButton(
        new ActionableButtonSlot(actionable, [this, factory, detailsWidget](bool) -> QWidget* {
            return deleteOrNavigateButton(factory.get(), detailsWidget);
        }));
    // The forms open in the panel beside the job; a list that gave none gets one here.
    std::shared_ptr<IDetailsWidget> panelThree =
        formPanel != nullptr ? std::move(formPanel)
                             : std::make_shared<WindowWidget>(WindowWidgetType::splitWindow);
    // Null when the main window is not a WindowWidget; the factory is then passed that null.
    auto window = std::dynamic_pointer_cast<WindowWidget>(mainWindow);
    addActionButton(new ActionableButtonSlot(
        actionable, [factory, window, jobPanel, panelThree, jobId](bool isActionable) -> QWidget* {
            // Three cases lead to the inactive button: the flag is false, there is no factory, or
            // the factory returns null.
            IActionButton* capture =
                isActionable && factory != nullptr
                    ? factory->makeSplitScreenCaptureButton(window, jobPanel, panelThree, jobId)
                    : nullptr;
            return capture != nullptr ? capture : new InactiveCaptureActionButton();
        }));
}

void JobDetailsRootContainer::splitScreenData(std::optional<ScreenName> screenName,
                                              SectionList sectionList, const QWidget* context) {
    // Stored first, because the body below is built from the member; the parameter must not be
    // read after the move.
    sectionList_ = std::move(sectionList);
    viewKey_ = IActionButton::kCloneWidgetKey;
    setCurrentScreenName(screenName);
    // A page never initialised has no body to copy, nor a window to build one for.
    if (context != nullptr) {
        auto* body = new InfoDetailsContainer(sectionList_, context);
        body->setProperty("viewKey", kShadowCopyWidgetKey);
        setDetailsContainer(body);
    }
}

// The copy gets its own clone of the job but the same section objects, held by shared pointers, so
// a change to a section shows in both pages.
std::shared_ptr<RootContainer> JobDetailsRootContainer::clone() const {
    auto copy = std::make_shared<JobDetailsRootContainer>(containerData().clone());
    copy->splitScreenData(currentScreenName(), sectionList_, detailsContainer());
    return copy;
}

std::shared_ptr<RootContainer> JobDetailsRootContainer::rotatedPage(
    QWidget* context, std::shared_ptr<IDetailsWidget> host) const {
    auto page = std::make_shared<JobDetailsRootContainer>(containerData().clone());
    // The close button must take its copy of the host before the next line moves the host into the
    // page.
    auto* closeButton = new DefaultCloseButton(ICloseButton::closingWithTypeChecking(host, type()));
    page->initRootContainer(context, closeButton, std::move(host), {}, currentScreenName());
    return page;
}

// Windows and drawers get the same page; only the type of the host differs.
std::shared_ptr<RootContainer> JobDetailsRootContainer::createRotatedWindowRootContainer(
    QWidget* context, std::shared_ptr<WindowWidget> window) {
    return rotatedPage(context, std::move(window));
}

std::shared_ptr<RootContainer> JobDetailsRootContainer::createRotatedDrawerRootContainer(
    QWidget* context, std::shared_ptr<IDetailsWidget> drawer) {
    return rotatedPage(context, std::move(drawer));
}

}  // namespace tarnwell
