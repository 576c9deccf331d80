#pragma once

#include <functional>
#include <vector>

#include "core/presentation/widgets/pull_down_button/pull_down_button.h"
#include "core/presentation/widgets/pull_down_button/pull_down_menu_item_theme.h"
#include "core/presentation/widgets/pull_down_button/pull_down_menu_route_theme.h"

namespace tarnwell {

// The account menu: the round menu button whose pull-down menu lists "Sign out", then "Change
// environment", on white with corners of radius 16.
class UserMenuList : public PullDownButton {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> signOut;
        std::function<void()> changeEnvironment;
    };

    explicit UserMenuList(Actions actions, QWidget* parent = nullptr);

    // The actions the account tab runs: the sign-out request to the sign-in state holder of the
    // view's providers, and the picker's route.
    static Actions defaultActions(QWidget* view);

    static std::vector<PullDownMenuEntry> entries(const Actions& actions);
    static PullDownMenuRouteTheme routeTheme();
    static PullDownMenuItemTheme itemTheme();
};

}  // namespace tarnwell
