# The boolean question with its switch and check-box controls, and the local lookup question
# with the in-memory lookup data that stands in for the application's.
tarnwell_test_group(quillmere_tests LABEL ui
    SOURCES
        src/element_widgets/boolean_question/boolean_question_test.cpp)
tarnwell_test_group(quillmere_tests LABEL ui
    SOURCES
        src/element_widgets/local_lookup/local_lookup_test.cpp)
