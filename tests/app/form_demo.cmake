# The form demo of the account screen's test options over the real forms engine and the built
# demo forms, offscreen, also under the application's theme, and three demos drawn on a virtual
# display into build/default/tests/screenshots for review.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES
        features/form_demo/form_demo_test.cpp
        features/form_demo/form_demo_contrast_test.cpp)
target_sources(tarnwell_app_tests PRIVATE features/form_demo/form_demo_screenshots_test.cpp)
add_test(NAME e2e.FormDemoScreenshots
    COMMAND xvfb-run -a -s "-screen 0 1600x1600x24" "$<TARGET_FILE:tarnwell_app_tests>"
        "--gtest_filter=*FormDemoScreenshotsTest*")
set_tests_properties(e2e.FormDemoScreenshots PROPERTIES LABELS e2e TIMEOUT 120
    ENVIRONMENT "QT_QPA_PLATFORM=xcb")
