# The location, register, enterprise-job and property pages with their contacts and bookings,
# built offscreen from record models; a program of its own beside the job panel's, whose
# fixture it reuses.
tarnwell_test_program(tarnwell_record_panel_tests
    LIBS tarnwell_app tarnwell_engine tarnwell_plugin_textures tarnwell_test_support
        tarnwell_register_test_binding tarnwell_oauth_client_test_support tarnwell_qt_test_main
        QCoro6::Core)
target_include_directories(tarnwell_record_panel_tests PRIVATE
    "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/engine/src")
target_compile_definitions(tarnwell_record_panel_tests PRIVATE
    TARNWELL_VERSION_INFO_FILE="${TARNWELL_DATA_DIR}/version_info.json"
    TARNWELL_SQLCIPHER_PATH="$<TARGET_FILE:sqlcipher>"
    TARNWELL_FONTS_DIR="${TARNWELL_DATA_DIR}/assets/fonts"
    TARNWELL_ASSETS_DIR="${TARNWELL_DATA_DIR}/assets"
    TARNWELL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/tests/screenshots")
add_dependencies(tarnwell_record_panel_tests tarnwell_fonts tarnwell_assets)
tarnwell_runs_at_test_time(tarnwell_record_panel_tests sqlcipher)
target_sources(tarnwell_record_panel_tests PRIVATE
    features/job/presentation/job_details/job_panel_fixture.cpp
    features/location_feature/location/presentation/record_panels/record_panel_fixture.cpp)
tarnwell_test_group(tarnwell_record_panel_tests LABEL ui
    SOURCES
        features/location_feature/location/presentation/record_panels/location_panel_test.cpp
        features/location_feature/location/presentation/record_panels/linked_record_panel_test.cpp
        features/location_feature/location/presentation/record_panels/property_panel_test.cpp
        features/location_feature/location/presentation/record_panels/record_page_moves_test.cpp
        features/location_feature/location/presentation/record_panels/resource_booking_sections_test.cpp)
tarnwell_test_group(tarnwell_record_panel_tests LABEL db
    SOURCES
        features/location_feature/location/presentation/record_panels/record_pages_from_the_database_test.cpp)

# Each record page in the drawer and the side window, drawn on a virtual display into
# build/default/tests/screenshots for review.
target_sources(tarnwell_record_panel_tests PRIVATE
    features/location_feature/location/presentation/record_panels/record_panels_screenshots_test.cpp)
tarnwell_display_test(e2e.RecordPanelsScreenshots
    COMMAND "$<TARGET_FILE:tarnwell_record_panel_tests>"
        "--gtest_filter=*RecordPanelsScreenshotsTest*")
