#pragma once

#include <QCoroTask>
#include <functional>
#include <memory>

#include "core/presentation/widgets/root_container/root_container_type.h"
#include "core/presentation/widgets/window/data_stack.h"
#include "details_widget_type.h"

class QWidget;

namespace tarnwell {

class DrawerWidget;
class RootContainer;
class WindowWidget;

// A details host: the drawer or the side window in which features show a record's page. The
// host is a long-lived object kept by the screen that shows details; its views show whatever
// page it holds.
class IDetailsWidget {
public:
    // Asked before a checked close; anything but true keeps the page open.
    using DetailsWidgetOnClose =
        std::function<QCoro::Task<bool>(QWidget* context, std::shared_ptr<IDetailsWidget> host)>;

    virtual ~IDetailsWidget() = default;

    virtual DetailsWidgetType detailsWidgetType() const = 0;
    // Empty until a page is loaded.
    virtual std::shared_ptr<RootContainer> rootContainer() const = 0;
    virtual const DetailsWidgetOnClose& detailsWidgetOnClose() const = 0;

    [[nodiscard]] virtual QCoro::Task<bool> loadContent(
        std::shared_ptr<RootContainer> page, QWidget* context,
        bool maintainSingleActiveDetailsWidgetStateManager = true) = 0;
    [[nodiscard]] virtual QCoro::Task<bool> closeWithTypeChecking(
        QWidget* context, RootContainerType type,
        bool canUpdateDetailsWidgetStateManager = true) = 0;
    virtual void closeWithoutTypeChecking(QWidget* context) = 0;
    [[nodiscard]] virtual QCoro::Task<bool> backToLoadPreviousContent(
        std::shared_ptr<RootContainer> page, QWidget* context) = 0;

    // The side window on a tablet in landscape, the drawer otherwise.
    static DetailsWidgetType getDetailsWidgetType(const QWidget* context);

    // Pages the back button can return to.
    static DataStack<std::shared_ptr<RootContainer>>& backableRootContainerStack();
    // Pages opened, read again when the screen rotates.
    static DataStack<std::shared_ptr<RootContainer>>& visitedRootContainerStack();
    // Removes the top page of both stacks; an empty stack stays empty.
    static void popBackableAndVisistedRootContainer();
    static void clearAllRootContainerStack();

    // The host to show after the screen may have turned: the host of the current layout. When
    // the other host's page kind is active, that host is closed and its page, when it holds
    // one, moves to the host returned with only its manager active there.
    static std::shared_ptr<IDetailsWidget> getRotatedDetailsWidget(
        QWidget* context, std::shared_ptr<DrawerWidget> drawerWidget,
        std::shared_ptr<WindowWidget> windowWidget);
    // Closes whichever host the current layout uses, without asking, and clears every manager.
    static void forceCloseAllDetailsWidgetWithoutTypeChecking(QWidget* context);

    // The job list's split screen on a tablet in landscape: panel one the list, panel two the
    // job, panel three the job's forms.
    using DeselectJobCard = std::function<void()>;
    // The job list's host after a possible turn: a page open in the other kind of host moves
    // to the given host of the layout; with nothing to move, a new empty host of the layout.
    static std::shared_ptr<IDetailsWidget> getRotatedDetailsWidgetBySplittableScreen(
        QWidget* context, std::shared_ptr<DrawerWidget> drawerWidget,
        std::shared_ptr<WindowWidget> windowWidget);
    // As above, and in landscape, when a page was open in the drawer, the split panels again
    // from the last page visited: the job beside the list, or the job beside its forms.
    static std::shared_ptr<IDetailsWidget> buildRotatedSplittableScreen(
        QWidget* context, DeselectJobCard deselectJobCard,
        std::shared_ptr<DrawerWidget> drawerWidget, std::shared_ptr<WindowWidget> windowWidget);
    // Panels one and two: the list and the job, whose close shows the list alone.
    static void buildJobListJobDetailsSplittableScreen(QWidget* context,
                                                       DeselectJobCard deselectJobCard,
                                                       std::shared_ptr<RootContainer> jobPage,
                                                       std::shared_ptr<IDetailsWidget> host,
                                                       std::shared_ptr<WindowWidget> window);
    // Panels two and three: the job and its forms; the job panel cannot act until the forms
    // close. Its close clears the selected card through deselectJobCard, when given.
    static void buildJobDetailsJobFormSplittableScreen(QWidget* context,
                                                       std::shared_ptr<RootContainer> jobPage,
                                                       std::shared_ptr<RootContainer> formPage,
                                                       std::shared_ptr<IDetailsWidget> host,
                                                       std::shared_ptr<WindowWidget> window,
                                                       DeselectJobCard deselectJobCard = {});
    // A split window holding a copy of the page, shown, with only the page's manager active (in
    // a window); with windowWidgetForUpdate, the new window takes its close callback.
    static std::shared_ptr<WindowWidget> createPanelForSplittableScreen(
        QWidget* context, const std::shared_ptr<RootContainer>& page,
        const std::shared_ptr<WindowWidget>& windowWidgetForUpdate = {});

protected:
    // The close callback's answer; false when it throws or its task fails.
    [[nodiscard]] static QCoro::Task<bool> askToClose(DetailsWidgetOnClose onClose,
                                                      QWidget* context,
                                                      std::shared_ptr<IDetailsWidget> host);

private:
    static void getRotatedWindow(QWidget* context, const DrawerWidget& drawer,
                                 const std::shared_ptr<WindowWidget>& window);
    static void getRotatedDrawer(QWidget* context, const WindowWidget& window,
                                 const std::shared_ptr<DrawerWidget>& drawer);
};

}  // namespace tarnwell
