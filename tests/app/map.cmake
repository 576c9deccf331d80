# The map's values and shared state: geometry with its extents and hit tests, the follow mode,
# the camera notifier, the job location maps' selection and filter holders, and the emission
# rules of the state holders they stand on.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        core/presentation/state/state_holder_emission_test.cpp
        core/domain/models/map_geometry/map_geometry_reading_test.cpp
        core/domain/models/map_geometry/map_geometry_hit_test.cpp
        features/map/current_location/location_holders_test.cpp
        features/job_location/job_location_holders_test.cpp)
# The device's position on a map: the follow button's faces and presses with a recording
# analytics sink, and the marker layer's modes from the follow states on a hand-fed source.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES
        features/map/current_location/follow_location_test.cpp
        features/map/current_location/my_location_layer_test.cpp)
target_link_libraries(tarnwell_app_tests PRIVATE mapview_test_support)
# The maps' position source and the location permission request over the geolocation and
# permissions plug-ins on a real engine messenger, replaying the plug-in tests' NMEA fixtures.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES features/map/current_location/geolocation_position_source_test.cpp)
target_link_libraries(tarnwell_app_tests PRIVATE tarnwell_location_plugin tarnwell_permissions_plugin)
target_compile_definitions(tarnwell_app_tests PRIVATE
    TARNWELL_POSITION_FIXTURES="${PROJECT_SOURCE_DIR}/tests/plugins/location/fixtures"
    TARNWELL_SAMPLE_WALK="${PROJECT_SOURCE_DIR}/tools/devserver/data/positions/walk.nmea")
# The device's position on a map turned 30° on a virtual display, the follow button clicked with
# xdotool, in the three device sizes.
target_sources(tarnwell_app_tests PRIVATE
    features/map/current_location/current_location_screenshots_test.cpp)
tarnwell_display_test(e2e.CurrentLocationOnADisplay
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>" "--gtest_filter=*CurrentLocationScreenshotsTest*")
# The job layer: the job and property layers' visibility and the job selection's state holder
# on real files, and the job markers with the map's reactions to a selection on the real drawer
# and side window.
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        features/map/presentation/map_layer_helper_test.cpp
        features/map/presentation/job_selection_cubit_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES features/map/presentation/job_marker_layer_widget_test.cpp)
# The job markers on a map turned 30° on a virtual display, one selected with its page open, in
# the three device sizes.
target_sources(tarnwell_app_tests PRIVATE features/map/presentation/job_layer_screenshots_test.cpp)
tarnwell_display_test(e2e.JobLayerOnADisplay
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>" "--gtest_filter=*JobLayerScreenshotsTest*")
# The property layer's states and holder on a scripted source, and the property reads by
# extent (through the location R*Tree and the plain query) and by id on real files.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES features/property/property_cubit_test.cpp features/property/property_model_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES features/property/property_reads_test.cpp)
# The location layer host and the property layer on a real map view with the real drawer and
# side window.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES
        features/map/presentation/location_driven_widget_test.cpp
        features/property/property_layer_widget_test.cpp)
# Sample locations of every geometry kind and property outlines on a virtual display, a tapped
# register location and a selected property with their pages, in the three device sizes.
target_sources(tarnwell_app_tests PRIVATE
    features/map/presentation/location_and_property_screenshots_test.cpp)
tarnwell_display_test(e2e.LocationsAndPropertiesOnADisplay
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>"
        "--gtest_filter=*LocationAndPropertyScreenshotsTest*")
# An adhoc job from the map: the add-job press and the listener's answers with the real creation
# holder on the real services, each state with recording dialogs and jobs, and the alert.
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES features/map/presentation/adhoc_job_from_map_test.cpp)
# The pin-location screen offscreen with a scripted geolocation and a manual clock, on the real
# creation holder, notifier and services.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES features/map/presentation/pin_location_screen_test.cpp)
# The map screen over the real layers on an encrypted file: its start camera and follow decision,
# the reloads and unfollows of map events, the reload when a move rests on the device, leaving
# and returning, and the tap chain with its stops; the per-view controller slot.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES features/map/presentation/map_screen_test.cpp)
# The map screen on a virtual display over the local server's satellite tiles, moved with
# xdotool, a job marker, a health-and-safety record, the Layers and follow buttons clicked, in
# the three device sizes.
target_sources(tarnwell_app_tests PRIVATE
    features/map/presentation/map_screen_screenshots_test.cpp)
tarnwell_display_test(e2e.MapScreenOnADisplay
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>" "--gtest_filter=*MapScreenScreenshotsTest*")
# The pin-location screen opened by its route on a virtual display, from the replayed walk over
# the local tiles, the pin clicked, dragged and stored with xdotool, in the three device sizes.
target_sources(tarnwell_app_tests PRIVATE
    features/map/presentation/pin_location_screenshots_test.cpp)
tarnwell_display_test(e2e.PinLocationOnADisplay
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>" "--gtest_filter=*PinLocationScreenshotsTest*")
# The sample organisation downloaded from the local server by the application's tasks, its
# locations and properties over the server's tiles, with the register and property pages that
# taps open, in the three device sizes.
target_sources(tarnwell_app_tests PRIVATE
    features/map/presentation/downloaded_map_screenshots_test.cpp)
tarnwell_display_test(e2e.DownloadedMapOnADisplay
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>" "--gtest_filter=*DownloadedMapScreenshotsTest*")
