#pragma once

#include <vector>

class QWidget;

namespace tarnwell {

struct PullDownMenuItem;

// The menu-wide has-leading flag, held by the menu's route.
class MenuConfig {
public:
    static void set(QWidget* scope, bool hasLeading);
    // The flag of the nearest scope above the view; false outside a menu.
    static bool of(const QWidget* view);
    // No entry of this system has a leading column.
    static bool menuHasLeading(const std::vector<PullDownMenuItem>& entries);
};

}  // namespace tarnwell
