# The location layers: the colour reader, the marker views and their cache, the layer generator,
# the style choices, the batches of the marker, line and polygon layers over manual renderer
# lookups, the view model's layer loader on an encrypted file, and sheets of the layers on a
# virtual display into build/default/tests/screenshots.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        features/location_feature/location/presentation/location_layer_styles_test.cpp
        features/location_feature/location/presentation/location_symbology_test.cpp
        features/location_feature/location/presentation/location_layer_batches_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        features/location_feature/location/presentation/view_model/location_layer_loader_test.cpp
        features/location_feature/location/presentation/location_layers_stored_renderers_test.cpp)
target_sources(tarnwell_app_tests PRIVATE
    features/location_feature/location/presentation/location_layers_on_display_test.cpp)
tarnwell_display_test(e2e.LocationLayerSheets
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>" "--gtest_filter=*LocationLayersOnDisplayTest*")
