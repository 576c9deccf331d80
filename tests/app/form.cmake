# Job forms: the forms engine's view of the application's theme.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES features/form/presentation/engine_theme_adapter_test.cpp)

# Form definitions, job form parts and answer history on a real encrypted file, and the form
# service over them with the real forms engine.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES features/form/data/form_model_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        features/form/data/form_definition_access_test.cpp
        features/form/data/form_history_data_access_test.cpp
        features/form/services/form_service_test.cpp)

# The adhoc form dataset from the local server's dataset route, end to end.
tarnwell_test_group(tarnwell_app_tests LABEL e2e
    SOURCES features/adhoc_job/data/adhoc_form_download_test.cpp)

# Saving, completing, uncompleting and requests for change, and the form actions over them, on a
# real encrypted file with the parts' real form views; the comparison of answers alone.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES features/form/domain/form_data_comparison_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        features/form/domain/usecases/form_use_cases_test.cpp
        features/form/presentation/cubit/form_action_cubit_test.cpp)

# The page of a job's opened forms over the real form actions and forms engine on an encrypted
# file: its views, part controls and dialogs, automatic save and copies.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES features/form/presentation/widgets/form_details_panel_test.cpp)
# The open forms saved whenever they could be left, on the home screen's real job list.
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES features/form/presentation/widgets/open_forms_saving_test.cpp)
target_sources(tarnwell_app_tests PRIVATE
    features/form/presentation/widgets/form_details_panel_screenshots_test.cpp)
tarnwell_display_test(e2e.FormDetailsPanelScreenshots
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>" "--gtest_filter=*FormDetailsPanelScreenshotsTest*")

# The add-part dialog driven by clicks, and drawn on a virtual display into
# build/default/tests/screenshots for review.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES features/form/presentation/widgets/create_form_part_modal_test.cpp)
target_sources(tarnwell_app_tests PRIVATE
    features/form/presentation/widgets/create_form_part_modal_screenshots_test.cpp)
tarnwell_display_test(e2e.CreateFormPartModalScreenshots
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>"
        "--gtest_filter=*CreateFormPartModalScreenshotsTest*")

# A replayed walk recorded with the track-location question on a virtual display, with the
# geolocation and permissions plug-ins, a screensaver service on a private bus and the local
# server's basemap; its screenshots into build/default/tests/screenshots.
target_link_libraries(tarnwell_app_tests PRIVATE tarnwell_location_plugin
    tarnwell_permissions_plugin)
target_compile_definitions(tarnwell_app_tests PRIVATE
    TARNWELL_WALK_FIXTURE="${CMAKE_CURRENT_SOURCE_DIR}/features/form/fixtures/short_walk.nmea")
target_sources(tarnwell_app_tests PRIVATE features/form/track_recording_display_test.cpp)
tarnwell_display_test(e2e.TrackRecordingOnADisplay
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>" "--gtest_filter=*TrackRecordingDisplayTest*")

