# The health-and-safety dataset: its record reader, view models and description rule; its map
# loads and taps on a real encrypted file; its download from the local server.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES features/health_and_safety/health_and_safety_records_test.cpp)

tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES features/health_and_safety/health_and_safety_map_test.cpp)

tarnwell_test_group(tarnwell_app_tests LABEL e2e
    SOURCES features/health_and_safety/health_and_safety_download_test.cpp)
