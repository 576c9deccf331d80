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
add_test(NAME e2e.QuillmereGeometryScreenshots
    COMMAND xvfb-run -a -s "-screen 0 1600x1600x24" "$<TARGET_FILE:quillmere_tests>"
        "--gtest_filter=*GeometryScreenshotsTest*")
set_tests_properties(e2e.QuillmereGeometryScreenshots PROPERTIES LABELS e2e TIMEOUT 180
    ENVIRONMENT "QT_QPA_PLATFORM=xcb")
