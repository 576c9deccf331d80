# The date-time and time questions with their picker box, pickers and display formats.
tarnwell_test_group(quillmere_tests LABEL unit
    SOURCES
        src/core/date_pattern_format_test.cpp)
tarnwell_test_group(quillmere_tests LABEL ui
    SOURCES
        src/custom_widgets/picker_input_box_test.cpp
        src/element_widgets/date_time/date_time_questions_test.cpp)
