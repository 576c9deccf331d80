/*
 * Works out once, at construction, where the details views stand and keeps the answer as text. The
 * window cubit found through the view decides first; without one, or when its window is not
 * opened, the drawer's state does.
 */
#include "view_container_state.h"

#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/widgets/drawer_widget/drawer_widget.h"
#include "core/presentation/widgets/window/window_cubit.h"

namespace tarnwell {

namespace {

// A kind other than expanded and collapsed counts as partial.
QString drawerContainerView() {
    switch (DrawerWidget::currentDrawerState().kind()) {
        case DrawerState::Kind::expanded:
            return QStringLiteral("drawer_full");
        case DrawerState::Kind::collapsed:
            return QStringLiteral("drawer_collapsed");
        default:
            return QStringLiteral("drawer_partial");
    }
}

}  // namespace

ViewContainerState::ViewContainerState(const QWidget* view) {
    // A null view skips the lookup, which leaves the answer to the drawer.
    const std::shared_ptr<WindowCubit> windows =
        view != nullptr ? TopLevelBlocs::find<WindowCubit>(view) : nullptr;
    containerView_ = windows != nullptr && windows->state().kind() == WindowState::Kind::opened
                         ? QStringLiteral("window")
                         : drawerContainerView();
}

}  // namespace tarnwell
