/*
 * Sets up the tablet's jobs button in its inactive look, with a two-step tap action.
 */
#include "tablet_inactive_job_list_action_button.h"

#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_job_list_sate.h"
#include "menu_bar_actions.h"

namespace tarnwell {

TabletInactiveJobListActionButton::TabletInactiveJobListActionButton(QWidget* parent)
    : TabletMenuBarButton(
        QStringLiteral("Jobs"),
        QStringLiteral("assets/icons/menu_bar/inactive_menu_bar_job_list_icon.svg"), false,
        [this] {
            // The reset comes first, so it has been called by the time the job list state is
            // selected.
            MenuBarActions::resetJobListStates(this);
            MenuBarActions::select(this, AppMenuBarJobListSate());
        },
        parent) {
    setObjectName(QStringLiteral("TabletInactiveJobListActionButton"));
}

}  // namespace tarnwell
