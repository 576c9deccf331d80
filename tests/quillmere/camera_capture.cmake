# The camera screens' settings, their shutter panel and the saving of captures: a program of
# their own, as the camera screens pull in the widget layer and little else.
tarnwell_test(quillmere_camera_capture_tests LABEL ui
    SOURCES
        src/custom_widgets/media/media_saving_test.cpp
        src/custom_widgets/media/camera_screens_test.cpp
    LIBS quillmere quillmere_widgets quillmere_test_media tarnwell_qt_test_main)
target_include_directories(quillmere_camera_capture_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
