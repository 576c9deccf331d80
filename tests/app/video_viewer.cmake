# The video viewer on a virtual display over the video output and media libraries plug-ins,
# with clips in the job's media folders of the file storage manager; screenshots into
# build/default/tests/screenshots. A program of its own: it needs the plug-ins, not the rest of
# the module's tests.
add_executable(tarnwell_video_viewer_display_tests features/form/video_viewer_display_test.cpp)
tarnwell_warnings(tarnwell_video_viewer_display_tests)
target_link_libraries(tarnwell_video_viewer_display_tests PRIVATE tarnwell_app tarnwell_engine
    tarnwell_plugin_textures tarnwell_channel tarnwell_media_video_output_plugin
    tarnwell_media_libs_plugin tarnwell_fast_video_thumbnail_plugin quillmere_widgets
    quillmere_test_media tarnwell_qt_test_main GTest::gtest GTest::gmock)
target_include_directories(tarnwell_video_viewer_display_tests PRIVATE
    "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/engine/src")
target_compile_definitions(tarnwell_video_viewer_display_tests PRIVATE
    TARNWELL_VERSION_INFO_FILE="${TARNWELL_DATA_DIR}/version_info.json"
    TARNWELL_FONTS_DIR="${TARNWELL_DATA_DIR}/assets/fonts"
    TARNWELL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/tests/screenshots")
set_target_properties(tarnwell_video_viewer_display_tests PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
add_dependencies(tarnwell_video_viewer_display_tests tarnwell_fonts)
tarnwell_display_test(e2e.VideoViewerOnADisplay
    COMMAND "$<TARGET_FILE:tarnwell_video_viewer_display_tests>")
