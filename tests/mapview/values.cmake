# The camera's projection, boxes, fits and the animated controller on a stepped clock.
tarnwell_test_group(mapview_tests LABEL unit
    SOURCES
        lat_lng_bounds_test.cpp
        map_camera_test.cpp
        camera_fit_test.cpp
        animated_map_controller_test.cpp
        tile_values_test.cpp
        tile_memory_cache_test.cpp
        tile_decoder_test.cpp
        tile_disk_cache_test.cpp)
