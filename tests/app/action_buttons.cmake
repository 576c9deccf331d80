# The action buttons of the job, property and location pages: their face, their presses and
# reactions, and their copies.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES
        core/presentation/widgets/figma/action_button_look_test.cpp
        core/presentation/widgets/figma/action_buttons/page_action_buttons_look_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        core/presentation/widgets/figma/action_buttons/page_action_button_presses_test.cpp
        core/presentation/widgets/figma/action_buttons/form_action_buttons_test.cpp
        core/presentation/widgets/figma/action_buttons/capture_action_buttons_test.cpp
        core/presentation/widgets/figma/action_buttons/job_left_the_device_test.cpp)
# The rows of buttons on a job page in the drawer, the side window and the split screen, on a
# virtual display, into the screenshot folder.
target_sources(tarnwell_app_tests PRIVATE
    core/presentation/widgets/figma/action_buttons/page_action_buttons_screenshots_test.cpp)
tarnwell_display_test(e2e.PageActionButtonsOnADisplay
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>" "--gtest_filter=*PageActionButtonsScreenshotsTest*")
# The forms page's button faces and the capture rows, on a virtual display.
target_sources(tarnwell_app_tests PRIVATE
    core/presentation/widgets/figma/action_buttons/form_buttons_screenshots_test.cpp
    core/presentation/widgets/figma/action_buttons/split_screen_capture_screenshots_test.cpp)
tarnwell_display_test(e2e.FormButtonsOnADisplay
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>"
        "--gtest_filter=*FormButtonsScreenshotsTest*:*SplitScreenCaptureScreenshotsTest*")
