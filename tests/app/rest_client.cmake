tarnwell_test(tarnwell_rest_client_tests LABEL net
    SOURCES
        core/data/datasource/remote/api_datasource_test.cpp
        core/data/datasource/remote/rest_api_test.cpp
    LIBS tarnwell_app tarnwell_test_support tarnwell_qt_test_main)
target_include_directories(tarnwell_rest_client_tests PRIVATE core/data/datasource/remote)
