# The element framework: property models and factories, element views, shared bars. The
# program binds the element kinds before its first test, as hosts do before their first engine.
target_sources(quillmere_tests PRIVATE support/element_widgets_environment.cpp)
tarnwell_test_group(quillmere_tests LABEL unit
    SOURCES
        src/element_widgets/property_factories_test.cpp
        src/element_widgets/form/dynamic_form_final_data_test.cpp)
tarnwell_test_group(quillmere_tests LABEL ui
    SOURCES
        src/element_widgets/element_views_test.cpp
        src/reusable_widgets/shared_bars_test.cpp
        src/reusable_widgets/height_caching_column_layout_test.cpp)

# The base elements drawn on a virtual display into build/default/tests/screenshots for review.
target_sources(quillmere_tests PRIVATE src/element_widgets/element_screenshots_test.cpp)
tarnwell_display_test(e2e.QuillmereBaseElementScreenshots
    COMMAND "$<TARGET_FILE:quillmere_tests>" "--gtest_filter=*ElementScreenshotsTest*")

# The form element, its summary page, dialogs, the evaluations viewer and answers sent back by
# the server, opened through the engine's facade.
tarnwell_test_group(quillmere_tests LABEL ui
    SOURCES
        src/element_widgets/form/form_summary_page_test.cpp
        src/element_widgets/form/form_widget_test.cpp
        src/reusable_widgets/function_widgets_test.cpp
        src/element_widgets/form/form_alert_dialog_test.cpp
        src/reusable_widgets/expression_evaluations_viewer_test.cpp
        src/api/answers_round_trip_test.cpp)

# Containers, layout groups, sections and accordions with the expandable tile and panel list.
tarnwell_test_group(quillmere_tests LABEL unit
    SOURCES
        src/element_widgets/containers/container_properties_test.cpp)
tarnwell_test_group(quillmere_tests LABEL ui
    SOURCES
        src/reusable_widgets/custom_expansion_tile_test.cpp
        src/element_widgets/containers/container_elements_test.cpp
        src/element_widgets/containers/accordion_test.cpp)

# The option question with its choice controls, and the flow layout and type-ahead field they
# use.
tarnwell_test_group(quillmere_tests LABEL ui
    SOURCES
        src/element_widgets/option_question/option_question_test.cpp
        src/reusable_widgets/type_ahead_field_test.cpp)

# Text and number questions; display, label, reference text, hidden and unknown elements. The
# reference text's test listens on a socket that its HTML points at.
find_package(Qt6 6.4 REQUIRED COMPONENTS Network)
target_link_libraries(quillmere_tests PRIVATE Qt6::Network)
tarnwell_test_group(quillmere_tests LABEL ui
    SOURCES
        src/element_widgets/questions/text_number_questions_test.cpp
        src/element_widgets/display/display_elements_test.cpp)
