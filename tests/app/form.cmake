# Job forms: the forms engine's view of the application's theme.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES features/form/presentation/engine_theme_adapter_test.cpp)

# Form definitions, job form parts and answer history on a real encrypted file, and the form
# service over them with the real forms engine.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES features/form/data/form_model_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        features/form/data/form_definition_access_test.cpp
        features/form/data/form_history_data_access_test.cpp
        features/form/services/form_service_test.cpp)

# The adhoc form dataset from the local server's dataset route, end to end.
tarnwell_test_group(tarnwell_app_tests LABEL e2e
    SOURCES features/adhoc_job/data/adhoc_form_download_test.cpp)
