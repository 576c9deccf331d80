// The job list's split screen: the static operations of IDetailsWidget that fill its panels.
#include <QPointer>
#include <QTimer>

#include "core/presentation/app/home_scaffold_key.h"
#include "core/presentation/utils/detached_task.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/form_details_state_manager.h"
#include "core/presentation/widgets/details_widget/i_details_widget.h"
#include "core/presentation/widgets/details_widget/i_details_widget_state_manager.h"
#include "core/presentation/widgets/details_widget/job_details_widget_state_manager.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/figma/splittable_screen_close_button.h"
#include "core/presentation/widgets/root_container/root_container.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/split_screen_cubit.h"
#include "core/presentation/widgets/tablet_auto_transform_view_controller/notifier/actionable_details_widget_notifier.h"
#include "core/presentation/widgets/window/window_widget.h"
#include "core/utils/service_locator.h"

namespace tarnwell {

namespace {

// The feature page kinds are named by their managers, which core knows.
template <typename Manager>
bool splitScreenPageIs(const RootContainer& page) {
    // With no page type registered for the manager kind the answer is false, so an unregistered
    // feature never matches a page.
    const std::optional<RootContainerType> type =
        DetailsWidgetStateManagerRegistry::rootContainerTypeOf<Manager>();
    return type && *type == page.type();
}

// Gives a close call a type to check against even when the feature has not registered its manager:
// the fallback page's own type then stands in.
template <typename Manager>
RootContainerType splitScreenPageTypeOr(const RootContainer& fallback) {
    return DetailsWidgetStateManagerRegistry::rootContainerTypeOf<Manager>().value_or(
        fallback.type());
}

void markSplitScreenActionable(bool actionable) {
    // The notifier is optional: where none is registered, marking the panels does nothing instead
    // of failing in the locator.
    if (!sl().isRegistered<ActionableDetailsWidgetNotifier>()) {
        return;
    }
    const std::shared_ptr<ActionableDetailsWidgetNotifier> notifier =
        sl().get<ActionableDetailsWidgetNotifier>();
    if (actionable) {
        notifier->actionDetailsWidget();
    } else {
        notifier->inactionDetailsWidget();
    }
}

// Where the split screen's holder is reached once a close may have taken the caller's view.
QWidget* splitScreenReach(const QPointer<QWidget>& context) {
    // The home scaffold is preferred because it does not depend on the pressed button's view; the
    // tracked context is the second choice and is null once that widget has been destroyed.
    if (QWidget* home = HomeScaffoldKey::current()) {
        return home;
    }
    return context.data();
}

std::shared_ptr<SplitScreenCubit> splitScreenOf(const QPointer<QWidget>& context) {
    return SplitScreenCubit::of(splitScreenReach(context));
}

// The form panel beside the job in the list's split: closed, the list and the job again.
QCoro::Task<void> closeSplitFormPanel(std::weak_ptr<WindowWidget> formPanel,
                                      std::weak_ptr<WindowWidget> jobPanel,
                                      QPointer<QWidget> context, RootContainerType formType) {
    // The panel is locked once and held for the whole coroutine, so it cannot vanish during the
    // awaited close. If it or the pressed widget is already gone, nothing changes.
    const std::shared_ptr<WindowWidget> panel = formPanel.lock();
    if (!panel || !context) {
        co_return;
    }
    // The answer is not used, so the list and the job are displayed again whatever the close
    // returned.
    static_cast<void>(co_await panel->closeWithTypeChecking(context.data(), formType));
    // The holder is looked up after the close, through the home scaffold when there is one, since
    // the pressed widget may have gone with the panel. The job panel is locked just now and is
    // null if nothing else kept it.
    splitScreenOf(context)->displayPanelOnePanelTwo(jobPanel.lock());
    markSplitScreenActionable(true);
}

// The form panel beside its job: closed, the job beside the list, one page off each stack.
QCoro::Task<void> closeSplitFormPanelBesideJob(std::weak_ptr<WindowWidget> formPanel,
                                               std::weak_ptr<WindowWidget> jobPanel,
                                               std::weak_ptr<WindowWidget> window,
                                               QPointer<QWidget> context,
                                               RootContainerType formType) {
    const std::shared_ptr<WindowWidget> panel = formPanel.lock();
    if (!panel || !context) {
        co_return;
    }
    // The false tells the close not to update the state managers. Unlike in the coroutine above,
    // the answer decides: after a refusal the panels, the list window and the stacks stay as they
    // are.
    const bool closed = co_await panel->closeWithTypeChecking(context.data(), formType, false);
    if (!closed) {
        co_return;
    }
    const std::shared_ptr<WindowWidget> job = jobPanel.lock();
    splitScreenOf(context)->displayPanelOnePanelTwo(job);
    markSplitScreenActionable(true);
    // The list window takes over the job page just when both it and the job panel still exist, so
    // that the window then holds the page that remains open.
    if (const std::shared_ptr<WindowWidget> listWindow = window.lock(); listWindow && job) {
        listWindow->setRootContainer(job->rootContainer());
    }
    // Runs only after an accepted close, so that the stacks follow what is shown: with the job and
    // then its forms visited, the pop leaves the job on top.
    IDetailsWidget::popBackableAndVisistedRootContainer();
}

// The job panel: closed, the list alone without a selected job.
QCoro::Task<void> closeSplitJobPanel(std::weak_ptr<IDetailsWidget> host, QPointer<QWidget> context,
                                     RootContainerType jobType, bool canUpdateManager,
                                     IDetailsWidget::DeselectJobCard deselectJobCard,
                                     bool clearBackable) {
    // The holder is fetched before the close and kept across the wait, because the close may
    // remove the view through which it would be found. The list can then be displayed in full even
    // if the host or the context is gone.
    const std::shared_ptr<SplitScreenCubit> splitScreen = splitScreenOf(context);
    if (const std::shared_ptr<IDetailsWidget> shown = host.lock(); shown && context) {
        static_cast<void>(
            co_await shown->closeWithTypeChecking(context.data(), jobType, canUpdateManager));
    }
    splitScreen->displayPanelOneFullScreen();
    // The callback may be empty, and calling an empty std::function would throw.
    if (deselectJobCard) {
        deselectJobCard();
    }
    // Only the backable stack is emptied here; the visited pages stay for a later rotation.
    if (clearBackable) {
        IDetailsWidget::backableRootContainerStack().clear();
    }
}

}  // namespace

// Unlike getRotatedDetailsWidget, this does not close the other host before the move, and it
// returns a new empty host instead of the given one when there is nothing to move. An active
// window without a page therefore gives a new drawer, not drawerWidget.
std::shared_ptr<IDetailsWidget> IDetailsWidget::getRotatedDetailsWidgetBySplittableScreen(
    QWidget* context, std::shared_ptr<DrawerWidget> drawerWidget,
    std::shared_ptr<WindowWidget> windowWidget) {
    if (getDetailsWidgetType(context) == DetailsWidgetType::drawer) {
        // The registry is asked first, so windowWidget is dereferenced only while some window is
        // active and may otherwise be null.
        if (DetailsWidgetStateManagerRegistry::isAnyWindowActive()
            && windowWidget->rootContainer()) {
            getRotatedDrawer(context, *windowWidget, drawerWidget);
            return drawerWidget;
        }
        return std::make_shared<DrawerWidget>();
    }
    if (DetailsWidgetStateManagerRegistry::isAnyDrawerActive() && drawerWidget->rootContainer()) {
        getRotatedWindow(context, *drawerWidget, windowWidget);
        return windowWidget;
    }
    return std::make_shared<WindowWidget>(WindowWidgetType::splitWindow);
}

std::shared_ptr<IDetailsWidget> IDetailsWidget::buildRotatedSplittableScreen(
    QWidget* context, DeselectJobCard deselectJobCard, std::shared_ptr<DrawerWidget> drawerWidget,
    std::shared_ptr<WindowWidget> windowWidget) {
    if (getDetailsWidgetType(context) == DetailsWidgetType::drawer) {
        return getRotatedDetailsWidgetBySplittableScreen(context, std::move(drawerWidget),
                                                         std::move(windowWidget));
    }
    if (!DetailsWidgetStateManagerRegistry::isAnyDrawerActive()) {
        // The split panels keep their own hosts.
        return std::make_shared<WindowWidget>(WindowWidgetType::splitWindow);
    }
    // The hosts are passed as copies because windowWidget is needed again for the panels. This
    // call may already have moved the drawer's page into it, and the panels are then built from
    // the visited stack.
    std::shared_ptr<IDetailsWidget> host =
        getRotatedDetailsWidgetBySplittableScreen(context, drawerWidget, windowWidget);
    const std::optional<std::shared_ptr<RootContainer>> top =
        visitedRootContainerStack().peekIfAny();
    // Covers both an empty stack and a null page on top; the host is then returned without panels,
    // as it also is for a page that is neither the job nor the forms.
    if (!top || !*top) {
        return host;
    }
    if (splitScreenPageIs<JobDetailsWidgetStateManager>(**top)) {
        buildJobListJobDetailsSplittableScreen(context, std::move(deselectJobCard), *top, host,
                                               windowWidget);
    } else if (splitScreenPageIs<FormDetailsStateManager>(**top)) {
        // The forms need the page below them as their job: with the job and then the forms
        // visited, the top is the forms and the one below is the job. With the forms alone, no
        // panels are built.
        const std::optional<std::shared_ptr<RootContainer>> jobPage =
            visitedRootContainerStack().peekBelowTopIfAny();
        if (jobPage && *jobPage) {
            buildJobDetailsJobFormSplittableScreen(context, *jobPage, *top, host, windowWidget,
                                                   std::move(deselectJobCard));
        }
    }
    return host;
}

std::shared_ptr<WindowWidget> IDetailsWidget::createPanelForSplittableScreen(
    QWidget* context, const std::shared_ptr<RootContainer>& page,
    const std::shared_ptr<WindowWidget>& windowWidgetForUpdate) {
    // The new panel gets its own copy of the close callback, or an empty one when no window is
    // given.
    auto panel = std::make_shared<WindowWidget>(WindowWidgetType::splitWindow,
                                                windowWidgetForUpdate
                                                    ? windowWidgetForUpdate->detailsWidgetOnClose()
                                                    : DetailsWidgetOnClose());
    // The panel holds a clone, so a header built on it leaves the caller's page alone; a caller
    // that wants the original in the panel sets it afterwards.
    panel->setRootContainer(page->clone());
    // Throws for a page type without a registered manager, before the panel is shown.
    DetailsWidgetStateManagerRegistry::getByRootContainerType(page->type())
        ->openWindowStateUpdate();
    panel->handleWindowViewOnTabletRotation(panel->rootContainer(), context);
    return panel;
}

void IDetailsWidget::buildJobListJobDetailsSplittableScreen(QWidget* context,
                                                            DeselectJobCard deselectJobCard,
                                                            std::shared_ptr<RootContainer> jobPage,
                                                            std::shared_ptr<IDetailsWidget> host,
                                                            std::shared_ptr<WindowWidget> window) {
    const QPointer<QWidget> reach(context);
    const std::shared_ptr<WindowWidget> jobPanel = createPanelForSplittableScreen(context, jobPage);
    // The form panel starts as a clone of the job panel, so it holds a job page until the forms
    // are loaded into it. That is why the form type below comes from the registry and not from the
    // panel's page.
    const std::shared_ptr<WindowWidget> formPanel = jobPanel->clone();
    const RootContainerType formType = splitScreenPageTypeOr<FormDetailsStateManager>(*jobPage);
    const RootContainerType jobType = splitScreenPageTypeOr<JobDetailsWidgetStateManager>(*jobPage);

    // The button callbacks capture weak pointers, so a button inside a panel does not keep that
    // panel alive. If nothing else holds the form panel once this function returns, pressing its
    // button does nothing.
    const std::weak_ptr<WindowWidget> weakFormPanel = formPanel;
    const std::weak_ptr<WindowWidget> weakJobPanel = jobPanel;
    formPanel->rootContainer()->buildHeaderForSplittableScreen(
        new DefaultCloseButton([weakFormPanel, weakJobPanel, formType](QWidget* pressed) {
            runDetached(closeSplitFormPanel(weakFormPanel, weakJobPanel, QPointer<QWidget>(pressed),
                                            formType));
        }),
        formPanel);
    jobPanel->rootContainer()->addActionButtonsForSplittableScreen(host, window, formPanel,
                                                                   jobPanel);
    const std::weak_ptr<IDetailsWidget> weakHost = host;
    jobPanel->rootContainer()->buildHeaderForSplittableScreen(
        new SplittableScreenCloseButton([weakHost, jobType, deselectJobCard](QWidget* pressed) {
            // The flags leave the state managers alone and empty the backable stack, since after
            // this close the list stands alone with no page to go back to.
            runDetached(closeSplitJobPanel(weakHost, QPointer<QWidget>(pressed), jobType, false,
                                           deselectJobCard, true));
        }),
        jobPanel);
    markSplitScreenActionable(true);
    // The panels are displayed last, when their headers and action buttons are in place.
    splitScreenOf(reach)->displayPanelOnePanelTwo(jobPanel);
}

void IDetailsWidget::buildJobDetailsJobFormSplittableScreen(QWidget* context,
                                                            std::shared_ptr<RootContainer> jobPage,
                                                            std::shared_ptr<RootContainer> formPage,
                                                            std::shared_ptr<IDetailsWidget> host,
                                                            std::shared_ptr<WindowWidget> window,
                                                            DeselectJobCard deselectJobCard) {
    const QPointer<QWidget> reach(context);
    // The holder is fetched before the panels are built and is held until they are displayed at
    // the end.
    const std::shared_ptr<SplitScreenCubit> splitScreen = splitScreenOf(reach);
    const std::shared_ptr<WindowWidget> jobPanel = createPanelForSplittableScreen(context, jobPage);
    // Puts the original page in place of the clone made by createPanelForSplittableScreen, because
    // the header and action buttons below are added to jobPage itself and would otherwise be
    // missing from the panel.
    jobPanel->setRootContainer(jobPage);
    // Passing window gives the created panel the window's close callback. The panel is then
    // cloned, and the clone receives the original form page for the same reason as the job panel.
    const std::shared_ptr<WindowWidget> formPanel =
        createPanelForSplittableScreen(context, formPage, window)->clone();
    formPanel->setRootContainer(formPage);
    // Both pages are at hand here, so their own types serve for the close checks and no registry
    // fallback is needed.
    const RootContainerType formType = formPage->type();
    const RootContainerType jobType = jobPage->type();

    const std::weak_ptr<WindowWidget> weakFormPanel = formPanel;
    const std::weak_ptr<WindowWidget> weakJobPanel = jobPanel;
    const std::weak_ptr<WindowWidget> weakWindow = window;
    formPage->buildHeaderForSplittableScreen(
        new DefaultCloseButton(
            [weakFormPanel, weakJobPanel, weakWindow, formType](QWidget* pressed) {
                runDetached(closeSplitFormPanelBesideJob(weakFormPanel, weakJobPanel, weakWindow,
                                                         QPointer<QWidget>(pressed), formType));
            }),
        formPanel);
    jobPage->addActionButtonsForSplittableScreen(host, window, formPanel, jobPanel);
    const std::weak_ptr<IDetailsWidget> weakHost = host;
    jobPage->buildHeaderForSplittableScreen(
        new SplittableScreenCloseButton([weakHost, jobType, deselectJobCard](QWidget* pressed) {
            // The flags are the reverse of those in the list's split: this close may update the
            // state managers, and the backable stack is kept.
            runDetached(closeSplitJobPanel(weakHost, QPointer<QWidget>(pressed), jobType, true,
                                           deselectJobCard, false));
        }),
        jobPanel);
    // The form panel is passed first, ahead of the job panel, although it is the third panel on
    // screen.
    splitScreen->displayPanelTwoPanelThree(formPanel, jobPanel);
    // Once the panels are built, the job beside the open forms may not act; nothing when the
    // screen went meanwhile.
    QTimer::singleShot(0, context, [] { markSplitScreenActionable(false); });
}

}  // namespace tarnwell
