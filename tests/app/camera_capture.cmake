# The camera screens on a virtual display over the camera, gallery, EXIF, geolocation and
# permissions plug-ins, with the exiv2 tool reading the photos back; screenshots into
# build/default/tests/screenshots. A program of its own: it needs the plug-ins and the file
# storage manager, not the rest of the module's tests.
add_executable(tarnwell_camera_capture_display_tests features/form/camera_capture_display_test.cpp)
tarnwell_warnings(tarnwell_camera_capture_display_tests)
target_link_libraries(tarnwell_camera_capture_display_tests PRIVATE tarnwell_app tarnwell_engine
    tarnwell_plugin_textures tarnwell_channel tarnwell_camera_plugin
    tarnwell_library_saver_plugin tarnwell_metadata_exif_plugin tarnwell_location_plugin
    tarnwell_permissions_plugin quillmere_widgets quillmere_test_media tarnwell_qt_test_main
    GTest::gtest GTest::gmock)
target_include_directories(tarnwell_camera_capture_display_tests PRIVATE
    "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/engine/src")
target_compile_definitions(tarnwell_camera_capture_display_tests PRIVATE
    TARNWELL_VERSION_INFO_FILE="${TARNWELL_DATA_DIR}/version_info.json"
    TARNWELL_FONTS_DIR="${TARNWELL_DATA_DIR}/assets/fonts"
    TARNWELL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/tests/screenshots"
    TARNWELL_BELOW_SEA_LEVEL_FIXTURE="${CMAKE_CURRENT_SOURCE_DIR}/features/form/fixtures/below_sea_level.nmea")
set_target_properties(tarnwell_camera_capture_display_tests PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
add_dependencies(tarnwell_camera_capture_display_tests tarnwell_fonts)
tarnwell_display_test(e2e.CameraCaptureOnADisplay
    COMMAND "$<TARGET_FILE:tarnwell_camera_capture_display_tests>")
