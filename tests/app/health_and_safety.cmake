# The health-and-safety dataset: its record reader, view models and description rule; its map
# loads and taps on a real encrypted file; its download from the local server.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES features/health_and_safety/health_and_safety_records_test.cpp)

tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES features/health_and_safety/health_and_safety_map_test.cpp)

tarnwell_test_group(tarnwell_app_tests LABEL e2e
    SOURCES features/health_and_safety/health_and_safety_download_test.cpp)

# The health-and-safety map layer's state holder and use cases on a real encrypted file.
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES features/map/layers/health_and_safety_bloc_test.cpp)
# The three health-and-safety layer instances on a real map view with the real drawer and side
# window, over the dataset service on an encrypted file.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES features/map/layers/health_and_safety_layer_widget_test.cpp)
# The three instances on a virtual display, the multipoint record selected with its page open, in
# the three device sizes.
target_sources(tarnwell_app_tests PRIVATE
    features/map/layers/health_and_safety_layer_screenshots_test.cpp)
tarnwell_display_test(e2e.HealthAndSafetyLayerOnADisplay
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>"
        "--gtest_filter=*HealthAndSafetyLayerScreenshotsTest*")
