/*
 * Picks the details host that fits the current layout and moves an open page across when the
 * screen has turned. The rotation entry point asks the registry whether the other kind of host is
 * active, closes that host and hands its page to one of two helpers, which create the page for the
 * target, open its manager there and show it. Two process-wide stacks hold the pages to go back to
 * and the pages visited. A guarded coroutine reduces a close callback to a yes or no.
 */
#include "i_details_widget.h"

#include <QDebug>
#include <exception>

#include "core/presentation/device/device_manager.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/i_details_widget_state_manager.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/root_container/root_container.h"
#include "core/presentation/widgets/window/window_widget.h"

namespace tarnwell {

DetailsWidgetType IDetailsWidget::getDetailsWidgetType(const QWidget* context) {
    return DeviceManager::isTabletLandscape(context) ? DetailsWidgetType::window
                                                     : DetailsWidgetType::drawer;
}

DataStack<std::shared_ptr<RootContainer>>& IDetailsWidget::backableRootContainerStack() {
    static DataStack<std::shared_ptr<RootContainer>> stack;
    return stack;
}

DataStack<std::shared_ptr<RootContainer>>& IDetailsWidget::visitedRootContainerStack() {
    static DataStack<std::shared_ptr<RootContainer>> stack;
    return stack;
}

void IDetailsWidget::popBackableAndVisistedRootContainer() {
    for (DataStack<std::shared_ptr<RootContainer>>* stack :
         {&backableRootContainerStack(), &visitedRootContainerStack()}) {
        // Each stack is checked by itself because their depths may differ: with no backable page
        // and two visited ones, this leaves none and one.
        if (stack->isNotEmpty()) {
            stack->pop();
        }
    }
}

void IDetailsWidget::clearAllRootContainerStack() {
    backableRootContainerStack().clear();
    visitedRootContainerStack().clear();
}

std::shared_ptr<IDetailsWidget> IDetailsWidget::getRotatedDetailsWidget(
    QWidget* context, std::shared_ptr<DrawerWidget> drawerWidget,
    std::shared_ptr<WindowWidget> windowWidget) {
    if (getDetailsWidgetType(context) == DetailsWidgetType::drawer) {
        if (!DetailsWidgetStateManagerRegistry::isAnyWindowActive()) {
            return drawerWidget;
        }
        // The close runs before the move because the move opens the page's manager for the drawer,
        // a state that a later close could undo. The page is read after the close; when the window
        // holds none, the drawer is returned as it was.
        windowWidget->closeWithoutTypeChecking(context);
        if (windowWidget->rootContainer()) {
            getRotatedDrawer(context, *windowWidget, drawerWidget);
        }
        return drawerWidget;
    }
    if (!DetailsWidgetStateManagerRegistry::isAnyDrawerActive()) {
        return windowWidget;
    }
    drawerWidget->closeWithoutTypeChecking(context);
    if (drawerWidget->rootContainer()) {
        getRotatedWindow(context, *drawerWidget, windowWidget);
    }
    return windowWidget;
}

void IDetailsWidget::getRotatedWindow(QWidget* context, const DrawerWidget& drawer,
                                      const std::shared_ptr<WindowWidget>& window) {
    const std::shared_ptr<RootContainer> page = drawer.rootContainer();
    std::shared_ptr<RootContainer> moved = page->createRotatedWindowRootContainer(context, window);
    // Throws when the page type has no registered manager, and then the window's view is not
    // updated.
    DetailsWidgetStateManagerRegistry::getByRootContainerType(page->type())
        ->openWindowStateUpdate();
    window->handleWindowViewOnTabletRotation(std::move(moved), context);
}

void IDetailsWidget::getRotatedDrawer(QWidget* context, const WindowWidget& window,
                                      const std::shared_ptr<DrawerWidget>& drawer) {
    const std::shared_ptr<RootContainer> page = window.rootContainer();
    std::shared_ptr<RootContainer> moved = page->createRotatedDrawerRootContainer(context, drawer);
    DetailsWidgetStateManagerRegistry::getByRootContainerType(page->type())
        ->openDrawerStateUpdate();
    drawer->handleDrawerViewOnTabletRotation(std::move(moved), context);
}

void IDetailsWidget::forceCloseAllDetailsWidgetWithoutTypeChecking(QWidget* context) {
    // The drawer state holder is shared, so a new empty drawer closes the drawer that is shown;
    // a new window closes all windows.
    if (getDetailsWidgetType(context) == DetailsWidgetType::drawer) {
        std::make_shared<DrawerWidget>()->closeWithoutTypeChecking(context);
    } else {
        std::make_shared<WindowWidget>(WindowWidgetType::normalWindow)
            ->closeWithoutTypeChecking(context);
    }
}

// The parameters are taken by value so that they live in the coroutine frame: the copied onClose
// keeps a lambda's captures alive while the task it returned is suspended.
QCoro::Task<bool> IDetailsWidget::askToClose(DetailsWidgetOnClose onClose, QWidget* context,
                                             std::shared_ptr<IDetailsWidget> host) {
    try {
        // An empty callback throws std::bad_function_call here, which the handler below turns into
        // false, so a caller without a callback must not ask if it wants the close to go on.
        QCoro::Task<bool> asking = onClose(context, std::move(host));
        const bool allowed = co_await std::move(asking);
        co_return allowed;
    } catch (const std::exception& error) {
        // A callback that fails keeps the host open, as one that says no.
        qWarning().noquote() << "The close callback failed:" << error.what();
    }
    co_return false;
}

}  // namespace tarnwell
