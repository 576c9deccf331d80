# Repeaters and their instances, driven through the widgets, and their screenshots.
tarnwell_test_group(quillmere_tests LABEL ui
    SOURCES
        src/element_widgets/repeater/repeater_test.cpp)
