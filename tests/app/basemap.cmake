# The basemaps: their kinds, text forms and addresses, the stored choice, the vector style slot
# against the local server, the credits view, and both basemaps drawn from the local server on a
# virtual display into build/default/tests/screenshots.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        core/config/basemap_models_test.cpp
        core/config/basemap_selection_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL net
    SOURCES core/config/vector_style_cache_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES core/config/attribution_widget_test.cpp)
target_sources(tarnwell_app_tests PRIVATE core/config/basemap_on_display_test.cpp)
tarnwell_display_test(e2e.BasemapScreenshots
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>" "--gtest_filter=*BasemapOnDisplayTest*")
