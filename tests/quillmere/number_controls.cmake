# The slider and counter questions with their controls, and the stopwatch with its badge.
tarnwell_test_group(quillmere_tests LABEL unit
    SOURCES
        src/custom_widgets/stop_watch_timer_test.cpp)
tarnwell_test_group(quillmere_tests LABEL ui
    SOURCES
        src/custom_widgets/timer_widget_test.cpp
        src/custom_widgets/stepper_swipe_test.cpp
        src/element_widgets/number_controls/slider_and_counter_test.cpp)
