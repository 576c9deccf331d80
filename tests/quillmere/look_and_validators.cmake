# Validators, property entries and the engine's look.
tarnwell_test_group(quillmere_tests LABEL unit
    SOURCES
        src/validators/decimal_places_validator_test.cpp
        src/validators/regex_validator_test.cpp
        src/validators/ecma_script_pattern_test.cpp
        src/validators/validator_list_reader_test.cpp
        src/models/property_entries/property_entry_test.cpp
        src/models/property_entries/enum_property_entry_test.cpp
        src/font/form_engine_text_theme_test.cpp
        src/global/text_style_manager_test.cpp
        src/global/form_ui_utils_test.cpp
        src/global/icon_manager_test.cpp
        src/global/overlay_manager_test.cpp)

# Draws the whole icon set into build/default/tests/screenshots for review.
tarnwell_test_group(quillmere_tests LABEL e2e
    SOURCES src/global/icon_sheet_test.cpp)
