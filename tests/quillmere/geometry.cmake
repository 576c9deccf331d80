# The geometry editor, the map capture screen and the map question.
tarnwell_test_group(quillmere_tests LABEL unit
    SOURCES
        src/custom_widgets/map/geometry_editor_test.cpp)
tarnwell_test_group(quillmere_tests LABEL ui
    SOURCES
        src/custom_widgets/map/capture_map_screen_test.cpp)
tarnwell_test_group(quillmere_tests LABEL ui
    SOURCES
        src/element_widgets/map_question/map_question_test.cpp)

# The map question and the capture screen over the local server's basemap, drawn on a virtual
# display into build/default/tests/screenshots for review.
target_sources(quillmere_tests PRIVATE src/custom_widgets/map/geometry_screenshots_test.cpp)
target_link_libraries(quillmere_tests PRIVATE tarnwell_test_support)
tarnwell_display_test(e2e.QuillmereGeometryScreenshots
    COMMAND "$<TARGET_FILE:quillmere_tests>" "--gtest_filter=*GeometryScreenshotsTest*")
