# Contacts: their records, reads and registrations on a real encrypted file.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES features/contact/data/contact_records_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        features/contact/data/contact_business_data_service_test.cpp
        features/contact/contact_injection_test.cpp)

# The contact and property contact datasets from the local server's dataset routes, end to end.
tarnwell_test_group(tarnwell_app_tests LABEL e2e
    SOURCES features/contact/data/contact_download_test.cpp)

# The forms' local lookups and form analytics, and the details dialog of a chosen entry.
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES features/lookup/services/local_lookup_service_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES features/lookup/services/form_analytics_service_test.cpp)
target_sources(tarnwell_app_tests PRIVATE features/lookup/presentation/lookup_details_fixture.h)
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES features/lookup/presentation/lookup_details_dialog_test.cpp)

# The contact and register details drawn on a virtual display into
# build/default/tests/screenshots for review.
target_sources(tarnwell_app_tests PRIVATE
    features/lookup/presentation/lookup_details_screenshots_test.cpp)
tarnwell_display_test(e2e.LookupDetailsScreenshots
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>" "--gtest_filter=*LookupDetailsScreenshotsTest*")
