/*
 * Opens a job's forms in panel three of the split screen and later takes the change back. A press
 * starts the generation; the follower passes the states to reactTo, and a successful one leads to
 * openFormsPage. That loads the page, pushes onto the static back and visited stacks, shows panels
 * two and three and stops the job page from acting. The close button runs closeSplitFormsPage,
 * which lets the job page act again, shows panels one and two, pops both stacks and gives the
 * window panel two's page.
 */
#include "active_splittable_screen_capture_button.h"

#include <QEvent>
#include <QPointer>

#include "core/presentation/app/home_scaffold_key.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/root_container/root_container.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/split_screen_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/actionable_details_widget_notifier.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "core/utils/service_locator.h"
#include "features/form/domain/form_engine_manager.h"
#include "features/form/presentation/cubit/form_action_cubit.h"
#include "features/job/presentation/widgets/job_details_root_container.h"
#include "forms_page_opener.h"
#include "shown_state_follower.h"

namespace tarnwell {

namespace {

// Gives null when no notifier is registered, so callers test the result before using it.
std::shared_ptr<ActionableDetailsWidgetNotifier> splitCaptureActionable() {
    if (sl().isRegistered<ActionableDetailsWidgetNotifier>()) {
        return sl().get<ActionableDetailsWidgetNotifier>();
    }
    return nullptr;
}

// The job page the back button returns to: a new, uninitialised page of the job panel two
// shows, the back handling builds it.
std::shared_ptr<RootContainer> splitCaptureBackPage(const std::shared_ptr<IDetailsWidget>& panel) {
    const std::shared_ptr<RootContainer> shown = panel ? panel->rootContainer() : nullptr;
    if (auto job = std::dynamic_pointer_cast<JobDetailsRootContainer>(shown)) {
        return std::make_shared<JobDetailsRootContainer>(job->containerData().clone(),
                                                         ScreenName::jobList);
    }
    // Other kinds of page are copied through their own clone. A null panel, or one without a page,
    // gives null, and openFormsPage then pushes nothing for the back button.
    return shown ? shown->clone() : nullptr;
}

}  // namespace

ActiveSplittableScreenCaptureButton::ActiveSplittableScreenCaptureButton(
    std::shared_ptr<WindowWidget> windowWidgetForUpdate,
    std::shared_ptr<IDetailsWidget> panelTwoWidget,
    std::shared_ptr<IDetailsWidget> panelThreeWidget, std::int64_t jobId)
    : ActiveSplittableScreenCaptureButton(std::move(windowWidgetForUpdate),
                                          std::move(panelTwoWidget), std::move(panelThreeWidget),
                                          jobId, std::nullopt) {
}

ActiveSplittableScreenCaptureButton::ActiveSplittableScreenCaptureButton(
    std::shared_ptr<WindowWidget> windowWidgetForUpdate,
    std::shared_ptr<IDetailsWidget> panelTwoWidget,
    std::shared_ptr<IDetailsWidget> panelThreeWidget, std::int64_t jobId,
    std::optional<QString> viewKey)
    : IActionButton(std::move(viewKey)),
      windowWidgetForUpdate_(std::move(windowWidgetForUpdate)),
      panelTwoWidget_(std::move(panelTwoWidget)),
      panelThreeWidget_(std::move(panelThreeWidget)),
      jobId_(jobId) {
    connect(showLook(new ActionButtonLook(kLabel, kIcon, ActionButtonVariant::primary)),
            &ActionButtonLook::clicked, this, &ActiveSplittableScreenCaptureButton::press);
    // The follower looks the form actions up itself and does not rely on formActions_, which is
    // still null at this point.
    new ShownStateFollower(
        this, [](const QWidget* view) { return TopLevelBlocs::find<FormActionCubit>(view); },
        [this](const std::shared_ptr<StateHolderBase>& holder) {
            reactTo(static_cast<const FormActionCubit&>(*holder));
        });
}

IActionButton* ActiveSplittableScreenCaptureButton::clone() const {
    // The copy starts without form actions or split screen and finds its own when it is first
    // shown.
    return new ActiveSplittableScreenCaptureButton(windowWidgetForUpdate_, panelTwoWidget_,
                                                   panelThreeWidget_, jobId_, kCloneWidgetKey);
}

bool ActiveSplittableScreenCaptureButton::event(QEvent* event) {
    // While formActions_ is null, every Show tries again. Once it is found, neither lookup is
    // repeated, so splitScreen_ keeps what that same Show gave it, even null.
    if (event->type() == QEvent::Show && formActions_ == nullptr) {
        formActions_ = TopLevelBlocs::find<FormActionCubit>(this);
        splitScreen_ = TopLevelBlocs::find<SplitScreenCubit>(this);
    }
    return IActionButton::event(event);
}

void ActiveSplittableScreenCaptureButton::press() {
    // Clearing comes before the generation, so that the forms are not opened on engines left from
    // an earlier job. It happens even when the press goes no further.
    FormEngineManager::clearAll();
    if (formActions_ == nullptr) {
        return;
    }
    runDetached(formActions_->generateForm(jobId_));
}

void ActiveSplittableScreenCaptureButton::reactTo(const FormActionCubit& formActions) {
    FormsPageOpener::answerGeneration(
        this, formActions.state(),
        [this](const FormGeneratedSuccessState& generated) { openFormsPage(generated); });
}

void ActiveSplittableScreenCaptureButton::openFormsPage(
    const FormGeneratedSuccessState& generated) {
    // Both panels are required: three receives the forms, two supplies the page to go back to and
    // stays beside them. The window and the split screen are optional and are tested where they
    // are used.
    if (panelThreeWidget_ == nullptr || panelTwoWidget_ == nullptr) {
        return;
    }
    const std::shared_ptr<RootContainer> formsPage = FormsPageOpener::makeFormsPage(generated);
    if (formsPage == nullptr) {
        return;
    }
    // Everything below may take this button away: it works on its own copies.
    const std::shared_ptr<WindowWidget> window = windowWidgetForUpdate_;
    const std::shared_ptr<IDetailsWidget> panelTwo = panelTwoWidget_;
    const std::shared_ptr<IDetailsWidget> panelThree = panelThreeWidget_;
    const std::shared_ptr<SplitScreenCubit> splitScreen = splitScreen_;
    // One closure serves both close buttons made below. It holds weak pointers, so a button left
    // in a header keeps neither the window nor a panel alive.
    const auto closeAction = [weakWindow = std::weak_ptr<WindowWidget>(window),
                              weakTwo = std::weak_ptr<IDetailsWidget>(panelTwo),
                              weakThree =
                                  std::weak_ptr<IDetailsWidget>(panelThree)](QWidget* pressed) {
        runDetached(closeSplitFormsPage(weakWindow, weakTwo, weakThree, pressed));
    };
    // The page panel three holds so far, if there is one, gets a closing header too, before the
    // forms page is loaded over it.
    if (const std::shared_ptr<RootContainer> held = panelThree->rootContainer()) {
        held->buildHeaderForSplittableScreen(new DefaultCloseButton(closeAction), panelThree);
    }
    if (std::shared_ptr<RootContainer> back = splitCaptureBackPage(panelTwo)) {
        IDetailsWidget::backableRootContainerStack().push(std::move(back));
    }
    // The page is initialised with its close button before loadContent receives it.
    formsPage->initRootContainer(this, new DefaultCloseButton(closeAction), panelThree);
    // A drawer has a loadContent that also takes the view to open in, so the forms come up
    // expanded; other hosts go through the interface's own call.
    if (auto drawer = std::dynamic_pointer_cast<DrawerWidget>(panelThree)) {
        runDetached(this, drawer->loadContent(formsPage, this, true, DrawerView::expandedView),
                    [](bool) {});
    } else {
        runDetached(this, panelThree->loadContent(formsPage, this, false), [](bool) {});
    }
    if (window != nullptr) {
        window->setRootContainer(formsPage);
    }
    // This push is matched by the pop in closeSplitFormsPage; a change to one needs the same
    // change to the other.
    IDetailsWidget::visitedRootContainerStack().push(formsPage);
    if (splitScreen != nullptr) {
        splitScreen->displayPanelTwoPanelThree(panelThree, panelTwo);
    }
    if (const auto actionable = splitCaptureActionable()) {
        actionable->inactionDetailsWidget();
    }
}

// Static, with its pointers taken by value, because the coroutine waits for the close and the
// capture button may be deleted before it resumes. Nothing here may depend on a member.
QCoro::Task<void> ActiveSplittableScreenCaptureButton::closeSplitFormsPage(
    std::weak_ptr<WindowWidget> windowWidgetForUpdate, std::weak_ptr<IDetailsWidget> panelTwoWidget,
    std::weak_ptr<IDetailsWidget> panelThreeWidget, QWidget* pressed) {
    const std::shared_ptr<IDetailsWidget> panelThree = panelThreeWidget.lock();
    // The home screen outlives the forms page and its close button.
    const QPointer<QWidget> home(HomeScaffoldKey::current() != nullptr ? HomeScaffoldKey::current()
                                                                       : pressed);
    if (panelThree == nullptr || home == nullptr) {
        co_return;
    }
    const std::shared_ptr<RootContainer> formsPage = panelThree->rootContainer();
    if (formsPage == nullptr) {
        co_return;
    }
    // A close that is refused ends the routine with panels, stacks and window untouched. The home
    // widget is tested again because it, too, can be deleted during the wait.
    const bool closed =
        co_await panelThree->closeWithTypeChecking(home.data(), formsPage->type(), false);
    if (!closed || home == nullptr) {
        co_return;
    }
    if (const auto actionable = splitCaptureActionable()) {
        actionable->actionDetailsWidget();
    }
    // Locked only after the wait, so a panel that went away meanwhile shows up as null here.
    const std::shared_ptr<IDetailsWidget> panelTwo = panelTwoWidget.lock();
    if (const auto splitScreen = TopLevelBlocs::find<SplitScreenCubit>(home.data())) {
        splitScreen->displayPanelOnePanelTwo(panelTwo);
    }
    // Takes at most one entry off each stack, the top one. The emptiness test matters because
    // opening skips the back push when panel two has no page.
    for (auto* stack : {&IDetailsWidget::backableRootContainerStack(),
                        &IDetailsWidget::visitedRootContainerStack()}) {
        if (!stack->isEmpty()) {
            stack->pop();
        }
    }
    // The window's record pointed at the forms page since opening; it returns to the page in panel
    // two. If either the window or the panel is gone, there is nothing to set.
    if (const std::shared_ptr<WindowWidget> window = windowWidgetForUpdate.lock();
        window && panelTwo) {
        window->setRootContainer(panelTwo->rootContainer());
    }
}

}  // namespace tarnwell
