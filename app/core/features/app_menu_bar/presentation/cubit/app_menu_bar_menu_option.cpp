/*
 * Maps each home tab to the names that tracking uses: one for the screen, one for the event.
 */
#include "app_menu_bar_menu_option.h"

namespace tarnwell {

QString screenNameOf(AppMenuBarMenuOption option) {
    switch (option) {
        case AppMenuBarMenuOption::jobList:
            return QStringLiteral("jobList");
        case AppMenuBarMenuOption::map:
            return QStringLiteral("map");
        case AppMenuBarMenuOption::userAccount:
            return QStringLiteral("userAccount");
        case AppMenuBarMenuOption::dataManagement:
            // Leaves the switch for the final return, so every path returns a value; an option
            // without a case of its own would also be reported as data management.
            break;
    }
    return QStringLiteral("dataManagement");
}

QString eventNameOf(AppMenuBarMenuOption option) {
    switch (option) {
        case AppMenuBarMenuOption::jobList:
            return QStringLiteral("view_jobList");
        case AppMenuBarMenuOption::map:
            return QStringLiteral("view_map");
        case AppMenuBarMenuOption::userAccount:
            // Event names cannot be derived from screen names: this tab's screen is "userAccount",
            // and data management logs "view_dataSync".
            return QStringLiteral("view_userSettings");
        case AppMenuBarMenuOption::dataManagement:
            break;
    }
    return QStringLiteral("view_dataSync");
}

}  // namespace tarnwell
