# The reference data groups: the location types' map layers on a real encrypted file, and the
# five group downloads against the local server's dataset routes, end to end.
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES features/location_feature/location_type/location_type_map_layers_test.cpp)

tarnwell_test_group(tarnwell_app_tests LABEL e2e
    SOURCES features/reference_data/reference_data_groups_download_test.cpp)
