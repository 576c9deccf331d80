# The job details panel, its value views and the health-and-safety record's page, built from
# output definitions offscreen; files opened through a stand-in desktop opener. A program of its
# own, so that these views are tried without linking the whole module's tests.
tarnwell_test_program(tarnwell_job_panel_tests
    LIBS tarnwell_app tarnwell_engine tarnwell_plugin_textures tarnwell_test_support
        tarnwell_register_test_binding tarnwell_oauth_client_test_support tarnwell_qt_test_main
        QCoro6::Core)
target_include_directories(tarnwell_job_panel_tests PRIVATE
    "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/engine/src")
target_compile_definitions(tarnwell_job_panel_tests PRIVATE
    TARNWELL_VERSION_INFO_FILE="${TARNWELL_DATA_DIR}/version_info.json"
    TARNWELL_SQLCIPHER_PATH="$<TARGET_FILE:sqlcipher>"
    TARNWELL_FONTS_DIR="${TARNWELL_DATA_DIR}/assets/fonts"
    TARNWELL_ASSETS_DIR="${TARNWELL_DATA_DIR}/assets"
    TARNWELL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/tests/screenshots")
add_dependencies(tarnwell_job_panel_tests tarnwell_fonts tarnwell_assets)
tarnwell_runs_at_test_time(tarnwell_job_panel_tests sqlcipher)
target_sources(tarnwell_job_panel_tests PRIVATE
    features/job/presentation/job_details/job_panel_fixture.cpp)
tarnwell_test_group(tarnwell_job_panel_tests LABEL ui
    SOURCES
        features/job/presentation/job_details/job_panel_body_test.cpp
        features/job/presentation/job_details/job_panel_page_test.cpp)
# Files handed to the desktop's opener, which Qt reaches only on a real display platform: a
# stand-in xdg-open first on PATH records what it is given.
target_sources(tarnwell_job_panel_tests PRIVATE core/platform/open_file_with_application_test.cpp)
tarnwell_display_test(e2e.OpenFileWithApplicationOnADisplay SCREEN 640x480x24
    COMMAND "$<TARGET_FILE:tarnwell_job_panel_tests>"
        "--gtest_filter=OpenFileWithApplicationTest.*")

# A rich job's page as the job list opens it, and a health-and-safety record's page, drawn on a
# virtual display into build/default/tests/screenshots for review.
target_sources(tarnwell_job_panel_tests PRIVATE
    features/job/presentation/job_details/job_panel_screenshots_test.cpp)
tarnwell_display_test(e2e.JobPanelScreenshots
    COMMAND "$<TARGET_FILE:tarnwell_job_panel_tests>" "--gtest_filter=*JobPanelScreenshotsTest*")
