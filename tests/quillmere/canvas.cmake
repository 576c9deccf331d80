# The painting canvas, drawing on a photo, the photo caption editor and the signature question.
tarnwell_test_group(quillmere_tests LABEL ui
    SOURCES
        src/custom_widgets/media/draw_on_photo_screen_test.cpp
        src/custom_widgets/media/painting_canvas_test.cpp
        src/custom_widgets/media/photo_metadata_editor_screen_test.cpp
        src/element_widgets/signature_question/signature_question_test.cpp)
