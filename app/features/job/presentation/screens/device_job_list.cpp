/*
 * Shows the job list in the layout that fits the device and opens the selected job in a drawer or
 * in split panels. The screen binds to its cubit when first shown; from then on state changes
 * redraw the list through showList, and react opens or closes the details. Turning the device
 * rebuilds the hosts and may open the selected job again. Close callbacks are static and can
 * outlive a screen, so they find the current one through globalKey and globalCubit. Pages opened
 * here are recorded in two shared stacks, from which a rebuild takes the last page.
 */
#include "device_job_list.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "core/analytics/screen_name.h"
#include "core/features/app_menu_bar/presentation/widgets/app_menu_bar.h"
#include "core/presentation/device/device_manager.h"
#include "core/presentation/screens/loader_screen.h"
#include "core/presentation/screens/unknown_device_screen.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/form_details_state_manager.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/details_widget/job_details_widget_state_manager.h"
#include "core/presentation/widgets/dialogs/alert_dialog.h"
#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/drawer_widget/drawer_bloc.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget_view.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/figma/splittable_screen_close_button.h"
#include "core/presentation/widgets/root_container/root_container.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/split_screen_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/actionable_details_widget_notifier.h"
#include "core/presentation/widgets/window/window_cubit.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "core/utils/service_locator.h"
#include "features/job/domain/job_display_comparator.h"
#include "features/job/presentation/cubit/job_list_cubit.h"
#include "features/job/presentation/widgets/i_job_details_page_factory.h"
#include "features/job/presentation/widgets/job_details_root_container.h"
#include "features/job/presentation/widgets/job_title_root_container.h"
#include "job_list_tablet.h"
#include "mobile_job_list_screen.h"

namespace tarnwell {

namespace {

// One slot for the application. The QPointer turns null by itself when the scaffold is destroyed,
// so readers don't meet a dangling pointer.
QPointer<QWidget>& jobListScaffold() {
    static QPointer<QWidget> scaffold;
    return scaffold;
}

void resetJobListDrawerHeight() {
    if (sl().isRegistered<DrawerHeightNotifier>()) {
        sl().get<DrawerHeightNotifier>()->resetDrawerHeight();
    }
}

// A view without a page shows no type, so this is false for an empty host.
bool jobListShowsPageOf(const IDetailsWidget& view, const RootContainerType& type) {
    return view.rootContainer() && view.rootContainer()->type() == type;
}

// Closes the view for the page kind when it shows one; the view and the context may go first.
QCoro::Task<void> closeJobListViewIfShowing(std::shared_ptr<IDetailsWidget> view,
                                            QPointer<QWidget> context, RootContainerType type) {
    // All three arguments are held by value, so the view stays alive while its closing is awaited,
    // and a destroyed context is seen as null.
    if (view && context && jobListShowsPageOf(*view, type)) {
        static_cast<void>(co_await view->closeWithTypeChecking(context.data(), type));
    }
}

// Whether a build in landscape makes the split panels again from the last pages visited: a page
// is open in the drawer, and the last page is a job's or its forms' above the job's.
bool splitScreenRebuildsFromVisitedPages() {
    if (!DetailsWidgetStateManagerRegistry::isAnyDrawerActive()) {
        return false;
    }
    const DataStack<std::shared_ptr<RootContainer>>& visited =
        IDetailsWidget::visitedRootContainerStack();
    const std::optional<std::shared_ptr<RootContainer>> top = visited.peekIfAny();
    if (!top || !*top) {
        return false;
    }
    const RootContainerType type = (*top)->type();
    if (type
        == DetailsWidgetStateManagerRegistry::rootContainerTypeOf<JobDetailsWidgetStateManager>()) {
        return true;
    }
    // A forms page needs the job's page beneath it: a stack of job and forms has length 2 and
    // qualifies, while forms alone has length 1 and doesn't.
    return type == DetailsWidgetStateManagerRegistry::rootContainerTypeOf<FormDetailsStateManager>()
           && visited.length() >= 2;
}

// Without a registered factory the screen still works, with the pages of JobTitlePageFactory.
std::shared_ptr<IJobDetailsPageFactory> jobListPageFactory() {
    if (sl().isRegistered<IJobDetailsPageFactory>()) {
        return sl().get<IJobDetailsPageFactory>();
    }
    return std::make_shared<JobTitlePageFactory>();
}

}  // namespace

// Sets up the frame with the list area above the menu bar, and leaves cubit, hosts and list
// content to bind(). The list area sits inside the scaffold, which is also what outside code
// receives as this screen's key.
DeviceJobList::DeviceJobList(QWidget* parent)
    : QWidget(parent),
      pages_(jobListPageFactory()),
      drawer_(std::make_shared<DrawerWidget>(nullptr, &DeviceJobList::drawerWidgetOnClose)),
      splitWindow_(std::make_shared<WindowWidget>(WindowWidgetType::splitWindow,
                                                  &DeviceJobList::windowWidgetOnClose)),
      scaffold_(new QWidget(this)),
      listHost_(new QWidget(scaffold_)),
      list_(listHost_),
      drawerView_(nullptr) {
    setObjectName(QStringLiteral("DeviceJobList"));
    scaffold_->setObjectName(QStringLiteral("jobListScaffold"));
    jobListScaffold() = scaffold_;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold_);
    auto* layout = new QVBoxLayout(scaffold_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(listHost_, 1);
    layout->addWidget(new AppMenuBar(AppMenuBarMenuOption::jobList));
    // An empty widget fills the area until the first state is shown. It matches none of the screen
    // types showList looks for, so it gets replaced.
    list_.show(new QWidget());
}

DeviceJobList::~DeviceJobList() {
    // A newer screen may have registered its scaffold already; clearing the slot without this test
    // would hide that one from globalKey.
    if (jobListScaffold() == scaffold_) {
        jobListScaffold() = nullptr;
    }
}

QWidget* DeviceJobList::globalKey() {
    return jobListScaffold().data();
}

// Holds one replaceable handler for the application, empty until a screen has been built, so
// callers test it before the call.
std::function<void()>& DeviceJobList::deselectJobCard() {
    static std::function<void()> deselect;
    return deselect;
}

// Looks the cubit up again on each call, so a callback gets that of the screen now registered, or
// null when there is none.
std::shared_ptr<JobListCubit> DeviceJobList::globalCubit() {
    QWidget* scaffold = globalKey();
    return scaffold != nullptr ? JobListCubit::of(scaffold) : nullptr;
}

void DeviceJobList::showEvent(QShowEvent* event) {
    // A widget can be shown many times, but a second bind would connect the cubit again and run
    // its reactions twice.
    if (!bound_) {
        bound_ = true;
        bind();
    }
    QWidget::showEvent(event);
}

void DeviceJobList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Sizes that arrive before the first show are ignored, because bind() builds for the size
    // valid at that time.
    if (!bound_) {
        return;
    }
    const bool portrait = DeviceManager::isPortrait(DeviceManager::logicalSizeOf(this));
    const int device = static_cast<int>(DeviceManager::getDeviceType(this));
    // Most resizes change neither orientation nor device type and end here. While the loader is
    // shown shownDevice_ is empty, so the test fails and the hosts are built again.
    if (shownPortrait_ == portrait && shownDevice_ == device) {
        return;
    }
    // Must be worked out before build(), which overwrites shownPortrait_. A changed device type
    // with the same orientation leaves this false, so the list is laid out anew but no job is
    // reopened.
    const bool turned = shownPortrait_.has_value() && shownPortrait_ != portrait;
    // A page open in the drawer comes back in the split panels, rebuilt by the build itself.
    const bool rebuildsSplitScreen = splitScreenRebuildsFromVisitedPages();
    build();
    showList();
    // Just the selected state reopens its job; a refresh state that still names one doesn't.
    if (!turned || !cubit_ || cubit_->state().kind() != JobListState::Kind::itemSelected) {
        return;
    }
    // The open job shows again in the split screen sideways, and in the drawer upright unless
    // the turn moved its page there.
    if (DeviceManager::isTabletLandscape(this)) {
        if (rebuildsSplitScreen) {
            return;
        }
        runDetached(this, loadJobDetailsForSplittableScreen(cubit_->state()));
    } else if (!DetailsWidgetStateManagerRegistry::isAnyDrawerActive()) {
        runDetached(this, loadJobDetailsDrawer(cubit_->state()));
    }
}

void DeviceJobList::bind() {
    // The drawer's view follows the holder provided above the screen, reachable once placed.
    if (DrawerBloc::find(this)) {
        drawerView_ = new DrawerWidgetView(drawer_, scaffold_);
    }
    cubit_ = JobListCubit::of(this);
    if (cubit_) {
        // Connected before the first showList, so the states emitted by the load it starts come
        // back to onStateChanged. With this screen as receiver, the connection ends when the
        // screen is destroyed.
        connect(cubit_.get(), &StateHolderBase::stateChanged, this, &DeviceJobList::onStateChanged);
    }
    build();
    showList();
}

// Chooses the host for job details by orientation and stores it in detailsView_, which opening and
// closing work on. Runs at binding and again when orientation or device type changes.
void DeviceJobList::build() {
    // Captures nothing and finds the cubit when called, so the handler remains usable after this
    // screen has been replaced.
    deselectJobCard() = [] {
        resetJobListDrawerHeight();
        if (const std::shared_ptr<JobListCubit> cubit = globalCubit()) {
            cubit->unSelectCard();
        }
    };
    // Both hosts hold the last page visited, which a turn moves to the other kind of host.
    if (const std::optional<std::shared_ptr<RootContainer>> top =
            IDetailsWidget::visitedRootContainerStack().peekIfAny()) {
        drawer_->setRootContainer(*top);
        splitWindow_->setRootContainer(*top);
    }
    const std::shared_ptr<IDetailsWidget> shown = IDetailsWidget::buildRotatedSplittableScreen(
        this, deselectJobCard(), drawer_, splitWindow_);
    // The screen's drawer view shows its own drawer: an empty new drawer means that one.
    detailsView_ = shown->detailsWidgetType() == DetailsWidgetType::drawer ? drawer_ : shown;
    // A window that arrives without a close callback gets this screen's; one that is already set
    // stays.
    if (auto window = std::dynamic_pointer_cast<WindowWidget>(detailsView_);
        window && !window->detailsWidgetOnClose()) {
        window->setDetailsWidgetOnClose(&DeviceJobList::windowWidgetOnClose);
    }
    const bool portrait = DeviceManager::isPortrait(DeviceManager::logicalSizeOf(this));
    // Recorded for the next resizeEvent, which compares against it to notice a turn.
    shownPortrait_ = portrait;
    // Sideways the split screen shows the details; the drawer is not placed.
    if (drawerView_ != nullptr) {
        if (portrait) {
            drawerView_->raise();
        } else {
            drawerView_->hide();
        }
    }
}

// Brings the list area in line with the current state and can be called repeatedly. The initial
// state starts a load and returns, the loading state shows a loader, and the others show the jobs
// in the screen for the device type.
void DeviceJobList::showList() {
    if (!cubit_) {
        return;
    }
    // The copy shares ownership of the jobs, so the pointers in the sorted vector stay valid here
    // even if the cubit moves on to another list.
    const JobListState state = cubit_->state();
    if (state.kind() == JobListState::Kind::init) {
        // Nothing is drawn here: the load emits a loading state, which leads back into this method
        // through onStateChanged.
        runDetached(this, cubit_->getJobData());
        return;
    }
    if (state.kind() == JobListState::Kind::gettingData) {
        // A loader already in place is kept, so repeated calls don't restart it.
        if (qobject_cast<LoaderScreen*>(list_.current()) == nullptr) {
            list_.show(new LoaderScreen())->show();
            // Clears the recorded device, since the loader isn't laid out for one.
            shownDevice_.reset();
        }
        return;
    }
    const DeviceTypes device = DeviceManager::getDeviceType(this);
    std::vector<const JobModel*> sorted = jobsInDisplayOrder(*state.jobs());
    if (device == DeviceTypes::mobile) {
        // The screen is reused if it already has the right type and replaced otherwise, as after a
        // change of device type.
        auto* phone = qobject_cast<MobileJobListScreen*>(list_.current());
        if (phone == nullptr) {
            phone = static_cast<MobileJobListScreen*>(list_.show(new MobileJobListScreen()));
            phone->show();
        }
        phone->showJobs(state, std::move(sorted));
    } else if (device == DeviceTypes::tablet) {
        auto* tablet = qobject_cast<JobListTablet*>(list_.current());
        if (tablet == nullptr) {
            tablet = static_cast<JobListTablet*>(list_.show(new JobListTablet()));
            tablet->show();
        }
        tablet->showJobs(state, std::move(sorted));
    } else if (qobject_cast<UnknownDeviceScreen*>(list_.current()) == nullptr) {
        list_.show(new UnknownDeviceScreen())->show();
    }
    shownDevice_ = static_cast<int>(device);
    // A list screen just added could lie above the drawer. Raising changes the stacking alone, so
    // a drawer hidden in landscape stays hidden.
    if (drawerView_ != nullptr) {
        drawerView_->raise();
    }
}

// Redraws the list first, then starts the reaction for the three kinds that need one. Loading,
// ready and refresh states end with the redraw, so a reload doesn't reopen the details.
void DeviceJobList::onStateChanged() {
    showList();
    const JobListState state = cubit_->state();
    switch (state.kind()) {
        case JobListState::Kind::dataError:
        case JobListState::Kind::itemSelected:
        case JobListState::Kind::itemUnSelected:
            runDetached(this, react(state));
            break;
        default:
            break;
    }
}

// Takes the state by value, because the coroutine may still be running when the cubit already
// holds another one.
QCoro::Task<void> DeviceJobList::react(JobListState state) {
    switch (state.kind()) {
        case JobListState::Kind::itemUnSelected:
            SplitScreenCubit::of(this)->displayPanelOneFullScreen();
            co_await unselectJob();
            break;
        case JobListState::Kind::itemSelected:
            // Drops the pages of the previous selection, so the stacks end up with the new job's
            // page instead of growing with each selection.
            IDetailsWidget::clearAllRootContainerStack();
            if (sl().isRegistered<ActionableDetailsWidgetNotifier>()) {
                sl().get<ActionableDetailsWidgetNotifier>()->actionDetailsWidget();
            }
            if (DeviceManager::isTabletLandscape(this)) {
                co_await loadJobDetailsForSplittableScreen(state);
            } else {
                // Covers phones as well as tablets held upright.
                co_await loadJobDetailsDrawer(state);
            }
            break;
        case JobListState::Kind::dataError:
            showError(state.message());
            break;
        default:
            break;
    }
}

// Closes the details if they show the job's page or, where the factory has one, its forms page.
// Another kind of page in the same host is left open.
QCoro::Task<void> DeviceJobList::unselectJob() {
    const QPointer<QWidget> context(this);
    const RootContainerType jobType = pages_->jobDetailsPageType();
    const std::optional<RootContainerType> formType = pages_->formDetailsPageType();
    co_await closeJobListViewIfShowing(detailsView_, context, jobType);
    // The first close may have taken the screen with it. The pointer is tested before detailsView_
    // is read again, since that is a member of this screen.
    if (formType && context) {
        co_await closeJobListViewIfShowing(detailsView_, context, *formType);
    }
}

// The pointer leads into the state's own job list and is valid as long as something holds that
// list. Null means that no job is selected or that its id is no longer listed.
const JobModel* DeviceJobList::selectedJobOf(const JobListState& state) const {
    const std::optional<std::int64_t> id = state.selectedJob();
    if (!id) {
        return nullptr;
    }
    const auto found = std::find_if(state.jobs()->begin(), state.jobs()->end(),
                                    [&id](const JobModel& job) { return job.id == *id; });
    return found != state.jobs()->end() ? &*found : nullptr;
}

// Opens the job's page in the current host. The state parameter lives in the coroutine and keeps
// the list behind the job pointer alive.
QCoro::Task<void> DeviceJobList::loadJobDetailsDrawer(JobListState state) {
    const JobModel* job = selectedJobOf(state);
    if (job == nullptr) {
        // Removed since it was picked: nothing to open.
        cubit_->unSelectCard();
        co_return;
    }
    std::shared_ptr<RootContainer> page = pages_->makeJobDetailsPage(*job);
    // A turn can replace detailsView_ while the page loads, so the close button and the loading
    // both keep to the host chosen here.
    const std::shared_ptr<IDetailsWidget> view = detailsView_;
    const RootContainerType jobType = pages_->jobDetailsPageType();
    auto* close = new DefaultCloseButton([view, jobType](QWidget* context) {
        runDetached(closeJobListViewIfShowing(view, QPointer<QWidget>(context), jobType));
    });
    page->initRootContainer(this, close, view, drawer_, ScreenName::jobList);
    // The wanted drawer view is passed on just for the drawer; another host loads the page without
    // it.
    if (view == drawer_) {
        co_await drawer_->loadContent(page, this, false, state.drawerView());
    } else {
        co_await view->loadContent(page, this, false);
    }
    // Recorded once loading has finished. The split-screen variant records its page before
    // loading.
    IDetailsWidget::visitedRootContainerStack().push(page);
    IDetailsWidget::backableRootContainerStack().push(page);
}

// Builds the panel beside the list and a waiting third panel for the selected job, then shows list
// and panel together. The stacks get the original page while the panels work on clones, so the
// headers built here belong to the clones and the recorded page remains free for another host.
QCoro::Task<void> DeviceJobList::loadJobDetailsForSplittableScreen(JobListState state) {
    const JobModel* job = selectedJobOf(state);
    if (job == nullptr) {
        cubit_->unSelectCard();
        co_return;
    }
    std::shared_ptr<RootContainer> page = pages_->makeJobDetailsPage(*job);
    page->initRootContainerForSplittableScreen(this);
    IDetailsWidget::visitedRootContainerStack().push(page);
    IDetailsWidget::backableRootContainerStack().push(page);
    // The panel beside the list shows a copy of the page under a header of its own.
    auto primary = std::make_shared<WindowWidget>(WindowWidgetType::splitWindow,
                                                  &DeviceJobList::windowWidgetOnClose);
    std::shared_ptr<RootContainer> shown = page->clone();
    shown->initRootContainerForSplittableScreen(this);
    const RootContainerType jobType = pages_->jobDetailsPageType();
    // The button sits in the header of a page that the panel holds, so a strong pointer here would
    // make the panel keep itself alive. Once the panel is gone, lock() gives null and the close
    // does nothing.
    const std::weak_ptr<WindowWidget> panel = primary;
    auto* close = new SplittableScreenCloseButton([panel, jobType](QWidget* context) {
        // Closing the panel can take the button with it: its cubit is found first.
        const std::shared_ptr<SplitScreenCubit> splitScreen = SplitScreenCubit::of(context);
        runDetached(closeJobListViewIfShowing(panel.lock(), QPointer<QWidget>(context), jobType));
        splitScreen->displayPanelOneFullScreen();
        // Empties the stack of pages to go back to before deselecting, so the closed job isn't
        // left there.
        IDetailsWidget::backableRootContainerStack().clear();
        if (deselectJobCard()) {
            deselectJobCard()();
        }
    });
    shown->buildHeaderForSplittableScreen(close, primary);
    // Panel three waits as a copy of the job's panel under a header that closes nothing; the
    // job's "Capture" puts its forms there, and keeps the screen's split window on the page
    // shown, never the job's own panel.
    auto secondary = std::make_shared<WindowWidget>(WindowWidgetType::splitWindow,
                                                    &DeviceJobList::windowWidgetOnClose);
    secondary->setRootContainer(shown->clone());
    secondary->rootContainer()->buildHeaderForSplittableScreen(new DefaultCloseButton({}),
                                                               secondary);
    // The cast fails for a page without action buttons, such as another factory's page type, and
    // the panel then opens without them.
    if (auto jobPage = std::dynamic_pointer_cast<JobDetailsRootContainer>(shown)) {
        jobPage->addActionButtonsForSplittableScreen(primary, splitWindow_, secondary, primary);
    }
    // Set before the loading starts, so that a deselection in the meantime closes this panel and
    // not the former host.
    detailsView_ = primary;
    const QPointer<QWidget> self(this);
    co_await primary->loadContent(shown, this, false);
    // The screen may be destroyed while the page loads; then there is no split screen to arrange.
    if (self) {
        SplitScreenCubit::of(self.data())->displayPanelOnePanelTwo(primary);
    }
}

void DeviceJobList::showError(const QString& message) {
    auto* dialog = new AlertDialog(QStringLiteral("Error"), window());
    dialog->setObjectName(QStringLiteral("jobListErrorDialog"));
    dialog->setText(message);
    QPushButton* ok = dialog->addAction(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    // Returns at once without waiting for an answer, so the reaction that called it can finish
    // while the dialog is open.
    dialog->open();
}

// Runs when the drawer closes, and also serves a view of the window type. It saves an open forms
// page, closes the host, deselects the job, reloads the list and finally clears the page stacks.
// Returning true tells the caller that closing may go on.
QCoro::Task<bool> DeviceJobList::drawerWidgetOnClose(QWidget* context,
                                                     std::shared_ptr<IDetailsWidget> detailsView) {
    const QPointer<QWidget> caller(context);
    if (detailsView->rootContainer() && sl().isRegistered<IJobDetailsPageFactory>()) {
        const std::optional<RootContainerType> formType =
            sl().get<IJobDetailsPageFactory>()->formDetailsPageType();
        if (formType && jobListShowsPageOf(*detailsView, *formType)) {
            // Awaited first, while the page is still in its host, so the reload further down
            // starts after the save has ended.
            static_cast<void>(co_await detailsView->rootContainer()->autoSave());
        }
    }
    DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
    // The calling widget may have gone during the save; the registered screen then serves to find
    // the blocs, and without either this step is skipped.
    QWidget* reach = caller ? caller.data() : globalKey();
    if (reach != nullptr) {
        if (detailsView->detailsWidgetType() == DetailsWidgetType::window) {
            WindowCubit::of(reach)->closeAllWindows();
        } else if (const std::shared_ptr<DrawerBloc> bloc = DrawerBloc::find(reach)) {
            bloc->add(DrawerEvent::CloseDrawerEvent);
        }
    }
    // Comes before the reload, because refreshJobData carries over a job that is still selected.
    if (deselectJobCard()) {
        deselectJobCard()();
    }
    if (const std::shared_ptr<JobListCubit> cubit = globalCubit()) {
        co_await cubit->refreshJobData();
    }
    // Done after the reload, so the pages stay recorded while it runs.
    IDetailsWidget::clearAllRootContainerStack();
    resetJobListDrawerHeight();
    co_return true;
}

// Reloads the list if the closing window shows the forms page; for other pages the list stays as
// it is. Unlike the drawer's callback, it neither saves nor deselects.
QCoro::Task<bool> DeviceJobList::windowWidgetOnClose(QWidget*,
                                                     std::shared_ptr<IDetailsWidget> window) {
    if (window->rootContainer() && sl().isRegistered<IJobDetailsPageFactory>()) {
        const std::optional<RootContainerType> formType =
            sl().get<IJobDetailsPageFactory>()->formDetailsPageType();
        if (formType && jobListShowsPageOf(*window, *formType)) {
            if (const std::shared_ptr<JobListCubit> cubit = globalCubit()) {
                co_await cubit->refreshJobData();
            }
        }
    }
    const auto windowWidget = std::dynamic_pointer_cast<WindowWidget>(window);
    // A split window leaves the stacks alone, since its page may be needed again when the device
    // is turned; the panel's close button clears the back stack itself.
    if (windowWidget && windowWidget->windowWidgetType() == WindowWidgetType::normalWindow) {
        IDetailsWidget::clearAllRootContainerStack();
    }
    co_return true;
}

}  // namespace tarnwell
