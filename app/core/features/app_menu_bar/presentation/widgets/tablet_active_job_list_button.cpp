/*
 * Sets up the tablet's jobs button in its active look; tapping it selects the job list state again
 * without resetting the job list's states, unlike the inactive button.
 */
#include "tablet_active_job_list_button.h"

#include "core/features/app_menu_bar/presentation/cubit/app_menu_bar_job_list_sate.h"
#include "menu_bar_actions.h"

namespace tarnwell {

TabletActiveJobListButton::TabletActiveJobListButton(QWidget* parent)
    : TabletMenuBarButton(
        QStringLiteral("Jobs"),
        QStringLiteral("assets/icons/menu_bar/active_menu_bar_job_list_icon.svg"), true,
        [this] { MenuBarActions::select(this, AppMenuBarJobListSate()); }, parent) {
    setObjectName(QStringLiteral("TabletActiveJobListButton"));
}

}  // namespace tarnwell
