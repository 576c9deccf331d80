# Markers, lines and polygons drawn offscreen and checked by pixel, and marker input on a view.
tarnwell_test_group(mapview_tests LABEL ui
    SOURCES
        overlay_drawing_test.cpp
        marker_input_test.cpp)
# Simplification of long lines.
tarnwell_test_group(mapview_tests LABEL unit
    SOURCES
        projected_path_test.cpp)
target_compile_definitions(mapview_tests PRIVATE
    TARNWELL_MONTSERRAT_DIR="${CMAKE_SOURCE_DIR}/third_party/fonts/montserrat")
