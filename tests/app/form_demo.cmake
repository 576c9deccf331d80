# The form demo of the account screen's test options over the real forms engine and the built
# demo forms, offscreen, also under the application's theme, and three demos drawn on a virtual
# display into build/default/tests/screenshots for review.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES
        features/form_demo/form_demo_test.cpp
        features/form_demo/form_demo_contrast_test.cpp)
target_sources(tarnwell_app_tests PRIVATE features/form_demo/form_demo_screenshots_test.cpp)
tarnwell_display_test(e2e.FormDemoScreenshots
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>" "--gtest_filter=*FormDemoScreenshotsTest*")
