# The application shell: theme, text styles, device classes, routes, root view, home tabs and
# the no-access screen.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES
        core/presentation/theme/figma_text_theme_test.cpp
        core/presentation/theme/app_theme_test.cpp
        core/presentation/device/device_manager_test.cpp
        core/presentation/device/device_variants_test.cpp
        core/presentation/routes/app_router_test.cpp
        core/presentation/app/app_test.cpp
        core/presentation/app/app_lifecycle_observer_test.cpp
        features/home/home_navigation_test.cpp
        features/home/selectable_text_area_test.cpp
        features/oops/device_oops_test.cpp)

# The same screens drawn into PNG files under tests/screenshots, for review.
tarnwell_test_group(tarnwell_app_tests LABEL e2e
    SOURCES core/presentation/screens/shell_screenshots_test.cpp)
