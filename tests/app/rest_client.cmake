tarnwell_test_group(tarnwell_app_tests LABEL net
    SOURCES
        core/data/datasource/remote/api_datasource_test.cpp
        core/data/datasource/remote/rest_api_test.cpp)
