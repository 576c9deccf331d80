# The application shell: theme, text styles, device classes, routes, root view, home tabs and
# the no-access screen.
tarnwell_test(tarnwell_shell_tests LABEL ui
    SOURCES
        core/presentation/theme/figma_text_theme_test.cpp
        core/presentation/theme/app_theme_test.cpp
        core/presentation/device/device_manager_test.cpp
        core/presentation/device/device_variants_test.cpp
        core/presentation/routes/app_router_test.cpp
        core/presentation/app/app_test.cpp
        core/presentation/app/app_lifecycle_observer_test.cpp
        features/home/home_navigation_test.cpp
        features/oops/device_oops_test.cpp
    LIBS tarnwell_app tarnwell_engine tarnwell_qt_test_main)

# The same screens drawn into PNG files under tests/screenshots, for review.
tarnwell_test(tarnwell_shell_screenshots LABEL e2e
    SOURCES core/presentation/screens/shell_screenshots_test.cpp
    LIBS tarnwell_app tarnwell_qt_test_main)

foreach(target tarnwell_shell_tests tarnwell_shell_screenshots)
    target_include_directories(${target} PRIVATE
        "${CMAKE_SOURCE_DIR}/engine/src" "${CMAKE_CURRENT_SOURCE_DIR}"
        "${CMAKE_CURRENT_SOURCE_DIR}/core/presentation")
    target_compile_definitions(${target} PRIVATE
        TARNWELL_FONTS_DIR="${TARNWELL_DATA_DIR}/assets/fonts"
        TARNWELL_ASSETS_DIR="${TARNWELL_DATA_DIR}/assets"
        TARNWELL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/tests/screenshots")
    add_dependencies(${target} tarnwell_fonts)
endforeach()
