# The window framework, the split screen and the details notifiers, with the least of the detail
# panels they stand on: details hosts, pages and the state manager registry.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES
        core/presentation/widgets/details_widget/details_widget_state_manager_registry_test.cpp
        core/presentation/widgets/details_widget/i_details_widget_test.cpp
        core/presentation/widgets/details_widget/splittable_screen_panels_test.cpp
        core/presentation/widgets/window/data_stack_test.cpp
        core/presentation/widgets/window/window_container_test.cpp
        core/presentation/widgets/window/window_widget_test.cpp
        core/presentation/widgets/tablet_auto_transform_view_controller/emission_rules_test.cpp
        core/presentation/widgets/tablet_auto_transform_view_controller/splittable_screen_test.cpp
        core/presentation/widgets/shared_holders_registration_test.cpp)

# The page base, its headers and buttons, and the back navigation over the page stacks.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES
        core/presentation/widgets/root_container/root_container_test.cpp
        core/presentation/widgets/figma/close_buttons_test.cpp
        core/presentation/widgets/figma/default_header_test.cpp
        core/presentation/widgets/figma/panel_headers_screenshots_test.cpp)

# The bottom drawer: its state machine, host, sheet and gestures, header, automatic saving, the
# move of an open page between drawer and window, and its screenshots.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES core/presentation/widgets/drawer_widget/drawer_bloc_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES
        core/presentation/widgets/drawer_widget/drawer_widget_test.cpp
        core/presentation/widgets/drawer_widget/default_drawer_header_test.cpp
        core/presentation/widgets/drawer_widget/draggable_container_test.cpp
        core/presentation/widgets/drawer_widget/drawer_rotation_test.cpp
        core/presentation/widgets/drawer_widget/drawer_screenshots_test.cpp)
