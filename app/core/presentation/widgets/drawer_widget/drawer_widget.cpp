/*
 * Turns requests to show, close or move a page into events for the application's one DrawerBloc,
 * and draws nothing itself. A load stores the page in rootContainer_, updates the details managers
 * and then adds an event, chosen by comparing the wanted view with currentDrawerState_. That
 * static value is written by DrawerWidgetView as it follows the bloc, so it tells what was last
 * shown, not what was last asked for. The view reads the page back from the host when it builds,
 * so the page has to be stored before the event goes out.
 */
#include "drawer_widget.h"

#include <cmath>

#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/details_widget/i_details_widget_state_manager.h"
#include "core/presentation/widgets/drawer/drawer_height_notifier.h"
#include "core/presentation/widgets/root_container/root_container.h"
#include "core/utils/service_locator.h"
#include "drawer_bloc.h"

namespace tarnwell {

DrawerWidget::DrawerWidget(std::shared_ptr<RootContainer> rootContainer,
                           DetailsWidgetOnClose detailsWidgetOnClose)
    : rootContainer_(std::move(rootContainer)),
      detailsWidgetOnClose_(std::move(detailsWidgetOnClose)) {
}

QCoro::Task<bool> DrawerWidget::loadContent(std::shared_ptr<RootContainer> page, QWidget* context,
                                            bool maintainSingleActiveDetailsWidgetStateManager) {
    return loadContent(std::move(page), context, maintainSingleActiveDetailsWidgetStateManager,
                       DrawerView::defaultView);
}

QCoro::Task<bool> DrawerWidget::loadContent(std::shared_ptr<RootContainer> page, QWidget* context,
                                            bool maintainSingleActiveDetailsWidgetStateManager,
                                            DrawerView targetDrawerView) {
    sl().get<DrawerHeightNotifier>()->resetDrawerHeight();
    takePage(std::move(page), maintainSingleActiveDetailsWidgetStateManager);
    // A collapsedView target takes the else branch too: with the drawer collapsed, openDefaultView
    // adds the drag event and the sheet rises from 0.1 to 0.4.
    if (targetDrawerView == DrawerView::expandedView) {
        openExpandedView(context);
    } else {
        openDefaultView(context);
    }
    co_return true;
}

// The page must not be null, as its type selects the manager.
void DrawerWidget::takePage(std::shared_ptr<RootContainer> page, bool singleActive) {
    // Looked up first: a page type without a manager leaves the host as it was.
    const std::shared_ptr<IDetailsWidgetStateManager> manager =
        DetailsWidgetStateManagerRegistry::getByRootContainerType(page->type());
    rootContainer_ = std::move(page);
    // The single-active update receives this host along with the manager; the other branch touches
    // just the manager of the page's type.
    if (singleActive) {
        DetailsWidgetStateManagerRegistry::maintainSingleActiveDetailsWidgetStateManagerUpdate(
            *manager, *this);
    } else {
        manager->openDrawerStateUpdate();
    }
}

void DrawerWidget::openDefaultView(QWidget* context) {
    const std::shared_ptr<DrawerBloc> bloc = DrawerBloc::of(context);
    // A default state emitted over an equal one would bring no change, so a drawer already in the
    // default view needs the refresh event, which passes through the reset state. The last branch
    // covers a sheet that is opening, collapsed or expanded and has to move from where it is. The
    // reset state does not occur here, because the view skips it before recording.
    switch (currentDrawerState_.kind()) {
        case DrawerState::Kind::close:
        case DrawerState::Kind::initial:
            bloc->add(DrawerEvent::ShowDefaultDrawerEvent);
            break;
        case DrawerState::Kind::defaultView:
            bloc->add(DrawerEvent::RefreshDefaultDrawerEvent);
            break;
        default:
            bloc->add(DrawerEvent::DragToDefaultDrawerEvent);
            break;
    }
}

void DrawerWidget::openExpandedView(QWidget* context) {
    const std::shared_ptr<DrawerBloc> bloc = DrawerBloc::of(context);
    // There is no separate case for a closed drawer: it gets the drag event as well. The refresh
    // serves the same end as in openDefaultView, new content at an unchanged size.
    bloc->add(currentDrawerState_ == DrawerExpandedState()
                  ? DrawerEvent::RefreshExpandedDrawerEvent
                  : DrawerEvent::DragToExpandedDrawerEvent);
}

QCoro::Task<bool> DrawerWidget::closeWithTypeChecking(QWidget* context, RootContainerType type,
                                                      bool canUpdateDetailsWidgetStateManager) {
    // The callback may drop the last other reference to this host.
    const std::shared_ptr<DrawerWidget> self = shared_from_this();
    if (!rootContainer_) {
        co_return false;
    }
    const std::shared_ptr<IDetailsWidgetStateManager> manager =
        DetailsWidgetStateManagerRegistry::getByRootContainerType(type);
    if (!manager->isDrawerActive()) {
        co_return false;
    }
    // Taken now: the holder is the application's one, while the callback may remove the caller.
    const std::shared_ptr<DrawerBloc> bloc = DrawerBloc::of(context);
    if (detailsWidgetOnClose_) {
        QCoro::Task<bool> asking = askToClose(detailsWidgetOnClose_, context, self);
        // The wait may outlast the widget that asked. What follows therefore uses locals alone,
        // the manager, the bloc and the flag, and does not touch context again.
        const bool allowed = co_await std::move(asking);
        if (!allowed) {
            co_return false;
        }
    }
    // With false the drawer still closes, but the manager keeps its state.
    if (canUpdateDetailsWidgetStateManager) {
        manager->closeDetailsWidgetStateUpdate();
    }
    bloc->add(DrawerEvent::CloseDrawerEvent);
    co_return true;
}

// Closes without asking the callback or looking at the page held, after every manager has been
// made inactive.
void DrawerWidget::closeWithoutTypeChecking(QWidget* context) {
    DetailsWidgetStateManagerRegistry::inactiveAllDetailsWidgetStateManager();
    DrawerBloc::of(context)->add(DrawerEvent::CloseDrawerEvent);
}

QCoro::Task<bool> DrawerWidget::backToLoadPreviousContent(std::shared_ptr<RootContainer> page,
                                                          QWidget* context) {
    // The view is read before the load, whose event will change the recorded state. An expanded
    // drawer thus reloads through the refresh event, while one that was closed or not yet shown
    // opens in the default view.
    DrawerView target = DrawerView::defaultView;
    if (currentDrawerState_ == DrawerCollapsedState()) {
        target = DrawerView::collapsedView;
    } else if (currentDrawerState_ == DrawerExpandedState()) {
        target = DrawerView::expandedView;
    }
    return loadContent(std::move(page), context, true, target);
}

void DrawerWidget::handleDrawerViewOnTabletRotation(std::shared_ptr<RootContainer> page,
                                                    QWidget* context) {
    // The manager is looked up while page still holds the container; the move below empties it.
    // The page must not be null.
    const std::shared_ptr<IDetailsWidgetStateManager> manager =
        DetailsWidgetStateManagerRegistry::getByRootContainerType(page->type());
    rootContainer_ = std::move(page);
    const std::shared_ptr<DrawerBloc> bloc = DrawerBloc::of(context);
    if (currentDrawerState_ == DrawerDefaultState()) {
        bloc->add(DrawerEvent::DragToDefaultDrawerEvent);
    } else if (currentDrawerState_ == DrawerCollapsedState()) {
        collapsedDrawerDefault(context);
    } else {
        // Also a drawer closed while the window was in use opens in full.
        bloc->add(DrawerEvent::DragToExpandedDrawerEvent);
    }
    DetailsWidgetStateManagerRegistry::maintainSingleActiveDetailsWidgetStateManagerUpdate(*manager,
                                                                                           *this);
}

void DrawerWidget::collapsedDrawerDefault(QWidget* context) {
    DrawerBloc::of(context)->add(DrawerEvent::DragToCollapsedDrawerEvent);
}

std::optional<DrawerEvent> DrawerWidget::eventForScrollEnd(double sheetSize) {
    // Sizes come from arithmetic on fractions, so a direct comparison could miss by a tiny amount.
    // Rounded, 0.39996 becomes 400 / 1000, the same double as defaultSize, while 0.3994 becomes
    // 0.399 and gives no event. A sheet resting at 0 gives none either.
    const double rounded = std::round(sheetSize * 1000) / 1000;
    if (rounded == defaultSize) {
        return DrawerEvent::DragToDefaultDrawerEvent;
    }
    if (rounded == collapsedSize) {
        return DrawerEvent::DragToCollapsedDrawerEvent;
    }
    if (rounded == expandedSize && !(currentDrawerState_ == DrawerCloseState())) {
        return DrawerEvent::DragToExpandedDrawerEvent;
    }
    return std::nullopt;
}

}  // namespace tarnwell
