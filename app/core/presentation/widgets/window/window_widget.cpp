/*
 * Keeps the page of a window host and takes it through opening and closing. Opening stores the
 * page, updates the details managers and then emits the opened state. Closing by type checks the
 * page and the manager, may wait for a callback, and then updates the manager and emits the close
 * state. Views read the page from the host when a state arrives, so the page has to be stored
 * before the emission.
 */
#include "window_widget.h"

#include <QPointer>

#include "core/presentation/app/home_scaffold_key.h"
#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/i_details_widget_state_manager.h"
#include "core/presentation/widgets/root_container/root_container.h"
#include "window_cubit.h"

namespace tarnwell {

WindowWidget::WindowWidget(WindowWidgetType windowWidgetType,
                           DetailsWidgetOnClose detailsWidgetOnClose)
    : windowWidgetType_(windowWidgetType), detailsWidgetOnClose_(std::move(detailsWidgetOnClose)) {
}

QCoro::Task<bool> WindowWidget::loadContent(std::shared_ptr<RootContainer> page, QWidget* context,
                                            bool maintainSingleActiveDetailsWidgetStateManager) {
    // Nothing is awaited here, so the answer is true unless showPage throws.
    showPage(std::move(page), context, maintainSingleActiveDetailsWidgetStateManager);
    co_return true;
}

void WindowWidget::showPage(std::shared_ptr<RootContainer> page, QWidget* context,
                            bool singleActive) {
    // Looked up first: a page type without a manager leaves the host as it was.
    const std::shared_ptr<IDetailsWidgetStateManager> manager =
        DetailsWidgetStateManagerRegistry::getByRootContainerType(page->type());
    // Moved only after the manager lookup has read the type, as page is empty from here on.
    rootContainer_ = std::move(page);
    if (singleActive) {
        DetailsWidgetStateManagerRegistry::maintainSingleActiveDetailsWidgetStateManagerUpdate(
            *manager, *this);
    } else {
        manager->openWindowStateUpdate();
    }
    WindowCubit::of(context)->openWindow();
}

QCoro::Task<bool> WindowWidget::closeWithTypeChecking(QWidget* context, RootContainerType type,
                                                      bool canUpdateDetailsWidgetStateManager) {
    // The callback may drop the last other reference to this host.
    const std::shared_ptr<WindowWidget> self = shared_from_this();
    if (!rootContainer_) {
        co_return false;
    }
    // The manager follows from the requested type, not from the held page, which is only checked
    // for being there.
    const std::shared_ptr<IDetailsWidgetStateManager> manager =
        DetailsWidgetStateManagerRegistry::getByRootContainerType(type);
    if (!manager->isWindowActive()) {
        co_return false;
    }
    QWidget* closingContext = context;
    if (detailsWidgetOnClose_) {
        // The callback may delete the caller's view while it is awaited; the guarded pointer then
        // reads null instead of dangling.
        const QPointer<QWidget> caller = context;
        QCoro::Task<bool> asking = askToClose(detailsWidgetOnClose_, context, self);
        const bool allowed = co_await std::move(asking);
        if (!allowed) {
            co_return false;
        }
        closingContext = contextAfterCallback(caller.data());
    }
    // With the flag off the manager is left alone, but the windows of this type still hide.
    if (canUpdateDetailsWidgetStateManager) {
        manager->closeDetailsWidgetStateUpdate();
    }
    WindowCubit::of(closingContext)->closeTargetWindow(type);
    co_return true;
}

QWidget* WindowWidget::contextAfterCallback(QWidget* callerContext) {
    if (QWidget* scaffold = HomeScaffoldKey::current()) {
        return scaffold;
    }
    return callerContext;
}

void WindowWidget::closeWithoutTypeChecking(QWidget* context) {
    // Neither the close callback nor a page type is consulted, and the emission reaches every host
    // that listens to this holder, not just this one.
    DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
    WindowCubit::of(context)->closeAllWindows();
}

QCoro::Task<bool> WindowWidget::backToLoadPreviousContent(std::shared_ptr<RootContainer> page,
                                                          QWidget* context) {
    return loadContent(std::move(page), context);
}

bool WindowWidget::handleWindowViewOnTabletRotation(std::shared_ptr<RootContainer> page,
                                                    QWidget* context) {
    showPage(std::move(page), context, true);
    return true;
}

std::shared_ptr<WindowWidget> WindowWidget::clone() const {
    auto copy = std::make_shared<WindowWidget>(windowWidgetType_, detailsWidgetOnClose_);
    if (rootContainer_) {
        // The copy gets a page of its own, because a frame borrows the views of the page it shows.
        copy->rootContainer_ = rootContainer_->clone();
    }
    copy->viewKey_ = QString::fromLatin1(kCloneWidgetKey);
    return copy;
}

}  // namespace tarnwell
