# Value converters, argument processors, the expression language and the engine functions.
tarnwell_test_group(quillmere_tests LABEL unit
    SOURCES
        src/registry/converters/value_converters_test.cpp
        src/arg_processors/ov_expression_arg_processor_test.cpp
        src/arg_processors/date_time_arg_processors_test.cpp
        src/arg_processors/expression_evaluations_viewer_state_test.cpp
        src/functions/engine_functions_test.cpp
        src/functions/named_functions_test.cpp
        src/functions/engine_extensions_test.cpp
        src/arg_processors/language/expression_parser_fuzz_test.cpp)
