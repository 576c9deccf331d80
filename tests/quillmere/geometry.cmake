# The geometry editor, the map capture screen and the map question.
tarnwell_test_group(quillmere_tests LABEL unit
    SOURCES
        src/custom_widgets/map/geometry_editor_test.cpp)
tarnwell_test_group(quillmere_tests LABEL ui
    SOURCES
        src/custom_widgets/map/capture_map_screen_test.cpp)
