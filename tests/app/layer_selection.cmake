# The layer catalogue and the user's layer choices on a real encrypted file: the store, the
# service with the built-in layers, the panel's and the visibility's state holders and the
# feature's registrations; the Layers button and the panel's opener with both details hosts,
# drawn into build/default/tests/screenshots.
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        features/layer_selection/layer_selection_data_access_test.cpp
        features/layer_selection/layer_selection_service_test.cpp
        features/layer_selection/layer_selection_holders_test.cpp
        features/layer_selection/layer_selection_registration_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES
        features/layer_selection/map_layer_selection_test.cpp
        features/layer_selection/map_layer_visibility_step_test.cpp)
# The layer list's rows and basemap entry on the real store.
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES features/layer_selection/map_layer_selection_list_test.cpp)
