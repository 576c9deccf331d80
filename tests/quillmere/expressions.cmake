# Value converters, argument processors, the expression language and the engine functions.
tarnwell_test(quillmere_expression_tests LABEL unit
    SOURCES
        src/registry/converters/value_converters_test.cpp
        src/arg_processors/ov_expression_arg_processor_test.cpp
        src/arg_processors/date_time_arg_processors_test.cpp
        src/arg_processors/expression_evaluations_viewer_state_test.cpp
        src/functions/engine_functions_test.cpp
        src/functions/named_functions_test.cpp
        src/functions/engine_extensions_test.cpp
        src/arg_processors/language/expression_parser_fuzz_test.cpp
    LIBS quillmere tarnwell_qt_test_main)
target_include_directories(quillmere_expression_tests PRIVATE
    "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/support")
