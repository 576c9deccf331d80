# The job location map: its filtered copy of a job's locations, the stored locations' ids, box
# and groups, and the tap test; then the map itself on a real encrypted file, shown offscreen:
# what showing and each filter state build, the start camera and fit, failing reads, the
# thumbnail's tap to the full-screen route, the interactive map's taps, camera events and
# controllers.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        features/job_location/job_location_content_test.cpp
        features/job_location/inline_location_pass_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES features/job_location/job_location_map_test.cpp)
# A thumbnail and an interactive map over the local server's tiles on a virtual display, tapped
# with xdotool, in the three device sizes, into the screenshot folder.
target_sources(tarnwell_app_tests PRIVATE
    features/job_location/job_location_map_on_display_test.cpp)
tarnwell_display_test(e2e.JobLocationMapOnADisplay
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>" "--gtest_filter=*JobLocationMapOnDisplayTest*")
# The job's own locations on the interactive map on a virtual display, at each device pixel
# ratio, tapped with xdotool, into the screenshot folder.
target_sources(tarnwell_app_tests PRIVATE
    features/job_location/job_location_inline_on_display_test.cpp)
foreach(ratio 1 1.5)
    tarnwell_display_test(e2e.JobLocationInlineLocationsOnADisplay.x${ratio} SCREEN 2000x2000x24
        COMMAND "$<TARGET_FILE:tarnwell_app_tests>"
            "--gtest_filter=*JobLocationInlineOnDisplayTest*"
        ENVIRONMENT "QT_SCALE_FACTOR=${ratio}")
endforeach()
# The full-screen job location map: its layer panel and location chooser, then the screen itself
# through its route on a real encrypted file, offscreen: taps, the opening and closing of a
# location's page in both hosts, following, the back button, turns and late answers.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES
        features/job_location/job_location_layer_panel_test.cpp
        features/job_location/location_chooser_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES features/job_location/job_location_details_map_test.cpp)
# The full-screen map of a seeded job on a virtual display, clicked with xdotool, in the three
# device sizes, into the screenshot folder.
target_sources(tarnwell_app_tests PRIVATE
    features/job_location/job_location_details_map_on_display_test.cpp)
tarnwell_display_test(e2e.JobLocationDetailsMapOnADisplay
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>"
        "--gtest_filter=*JobLocationDetailsMapOnDisplayTest*")
