# The pull-down menu: its themes and text-size categories, its placement rules, the menu itself
# with its screenshots, and the account menu built on it.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        core/presentation/widgets/pull_down_button/pull_down_menu_themes_test.cpp
        core/presentation/widgets/pull_down_button/popup_menu_route_layout_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES
        core/presentation/widgets/pull_down_button/pull_down_menu_test.cpp
        core/presentation/widgets/pull_down_button/pull_down_menu_screenshots_test.cpp
        features/users/user_menu_list_test.cpp)
