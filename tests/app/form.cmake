# Job forms: the forms engine's view of the application's theme.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES features/form/presentation/engine_theme_adapter_test.cpp)
