# The job details panel, its value views and the health-and-safety record's page, built from
# output definitions offscreen; files opened through a stand-in desktop opener.
target_sources(tarnwell_app_tests PRIVATE
    features/job/presentation/job_details/job_panel_fixture.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES
        features/job/presentation/job_details/job_panel_body_test.cpp
        features/job/presentation/job_details/job_panel_page_test.cpp
        core/platform/open_file_with_application_test.cpp)

# A rich job's page as the job list opens it, and a health-and-safety record's page, drawn on a
# virtual display into build/default/tests/screenshots for review.
target_sources(tarnwell_app_tests PRIVATE
    features/job/presentation/job_details/job_panel_screenshots_test.cpp)
add_test(NAME e2e.JobPanelScreenshots
    COMMAND xvfb-run -a -s "-screen 0 1600x1600x24" "$<TARGET_FILE:tarnwell_app_tests>"
        "--gtest_filter=*JobPanelScreenshotsTest*")
set_tests_properties(e2e.JobPanelScreenshots PROPERTIES LABELS e2e TIMEOUT 180
    ENVIRONMENT "QT_QPA_PLATFORM=xcb")
