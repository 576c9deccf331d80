/*
 * Translates each drawer event into one or two emitted states, without looking at the current one.
 * Views reach the shared holder through find() or of(), which look it up among the top-level blocs
 * above them. Listeners see only states that differ from the current one, which is why refreshing
 * and dragging to the same place behave differently.
 */
#include "drawer_bloc.h"

#include <stdexcept>

#include "core/presentation/app/top_level_blocs.h"

namespace tarnwell {

DrawerBloc::DrawerBloc() : Bloc(DrawerInitialState()) {
}

// A null view, no blocs above it and blocs without a DrawerBloc all give null, so callers must
// check the result.
std::shared_ptr<DrawerBloc> DrawerBloc::find(const QWidget* context) {
    TopLevelBlocs* blocs = context != nullptr ? TopLevelBlocs::of(context) : nullptr;
    if (blocs == nullptr || !blocs->has<DrawerBloc>()) {
        return nullptr;
    }
    return blocs->get<DrawerBloc>();
}

std::shared_ptr<DrawerBloc> DrawerBloc::of(const QWidget* context) {
    std::shared_ptr<DrawerBloc> bloc = find(context);
    if (!bloc) {
        throw std::logic_error("No DrawerBloc is provided above this view");
    }
    return bloc;
}

// The handlers run without suspending, so no other event of this holder comes between the two
// states of a refresh. The co_return makes this function a coroutine, as its Task result needs.
QCoro::Task<void> DrawerBloc::onEvent(DrawerEvent event) {
    switch (event) {
        case DrawerEvent::ShowDefaultDrawerEvent:
            showDefaultView();
            break;
        case DrawerEvent::RefreshDefaultDrawerEvent:
            refreshDefaultView();
            break;
        case DrawerEvent::RefreshExpandedDrawerEvent:
            refreshExpandedView();
            break;
        case DrawerEvent::DragToDefaultDrawerEvent:
            dragToDefaultView();
            break;
        case DrawerEvent::DragToExpandedDrawerEvent:
            dragUpToExpandedView();
            break;
        case DrawerEvent::DragToCollapsedDrawerEvent:
            dragDownToCollapsedView();
            break;
        case DrawerEvent::CloseDrawerEvent:
            closeDrawer();
            break;
    }
    co_return;
}

void DrawerBloc::showDefaultView() {
    emitState(DrawerInitViewState());
}

// With the default state current, this emits reset and then default, and listeners rebuild;
// emitting default alone would reach nobody.
void DrawerBloc::refreshDefaultView() {
    emitState(DrawerResetState());
    emitState(DrawerDefaultState());
}

void DrawerBloc::refreshExpandedView() {
    emitState(DrawerResetState());
    emitState(DrawerExpandedState());
}

// Letting go of the drawer where it already stands emits nothing, so its content is not rebuilt.
void DrawerBloc::dragToDefaultView() {
    emitState(DrawerDefaultState());
}

void DrawerBloc::dragUpToExpandedView() {
    emitState(DrawerExpandedState());
}

void DrawerBloc::dragDownToCollapsedView() {
    emitState(DrawerCollapsedState());
}

void DrawerBloc::closeDrawer() {
    emitState(DrawerCloseState());
}

}  // namespace tarnwell
