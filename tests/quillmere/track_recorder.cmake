# The track file, its writer and KML export, the floating recorder and the track-location
# question.
target_compile_definitions(quillmere_tests PRIVATE
    QUILLMERE_TRACK_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/src/custom_widgets/map/fixtures")
tarnwell_test_group(quillmere_tests LABEL unit
    SOURCES
        src/custom_widgets/map/track_file_format_test.cpp
        src/custom_widgets/map/track_file_writer_test.cpp
        src/custom_widgets/map/track_kml_export_test.cpp)
tarnwell_test_group(quillmere_tests LABEL ui
    SOURCES
        src/custom_widgets/map/location_recorder_test.cpp
        src/element_widgets/track_location_question/track_location_question_test.cpp)
