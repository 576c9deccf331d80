# The page host of a window: full-window pages, dialogs and snack bars.
tarnwell_test_group(quillmere_tests LABEL ui
    SOURCES src/reusable_widgets/page_host_test.cpp)
