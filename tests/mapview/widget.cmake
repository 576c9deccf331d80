# The map view as a widget: painting its layers and turning input into events.
tarnwell_test_group(mapview_tests LABEL ui
    SOURCES
        layer_group_test.cpp
        map_view_test.cpp)
