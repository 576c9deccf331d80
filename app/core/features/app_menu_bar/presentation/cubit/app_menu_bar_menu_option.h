#pragma once

#include <QString>

namespace tarnwell {

// The four home tabs, in their declared order; the bar shows them as job list, map, data
// management, account.
enum class AppMenuBarMenuOption { jobList, map, userAccount, dataManagement };

// The screen name that selecting the tab records: "jobList", "map", ...
QString screenNameOf(AppMenuBarMenuOption option);
// The analytics event that selecting the tab logs.
QString eventNameOf(AppMenuBarMenuOption option);

}  // namespace tarnwell
