# The photo question, its uploads and the photo viewer.
tarnwell_test_group(quillmere_tests LABEL ui
    SOURCES
        src/custom_widgets/media/display_photo_screen_test.cpp
        src/element_widgets/photo_question/photo_question_test.cpp)

# The video question, its uploads and thumbnails.
tarnwell_test_group(quillmere_tests LABEL ui
    SOURCES src/element_widgets/video_question/video_question_test.cpp)
