# The building blocks of the info panels: sections, boxes, rows, expandable boxes, HTML rows,
# contact links, and the round buttons and status pill.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES
        core/presentation/widgets/figma/info_blocks_spacing_test.cpp
        core/presentation/widgets/figma/expandable_section_box_test.cpp
        core/presentation/widgets/figma/html_rows_test.cpp
        core/presentation/widgets/figma/contact_links_test.cpp
        core/presentation/widgets/figma/round_button_and_status_pill_test.cpp
        core/presentation/widgets/figma/info_blocks_screenshots_test.cpp)
target_link_libraries(tarnwell_app_tests PRIVATE tarnwell_url_opener_plugin)
