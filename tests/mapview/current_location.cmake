# The device's position on the map: its marker, accuracy circle and heading wedge drawn offscreen
# and checked by pixel, and the camera moves of its alignment modes on a stepped clock.
tarnwell_test_group(mapview_tests LABEL ui
    SOURCES
        current_location_layer_test.cpp)
