# The enterprise job datasets and the resource bookings: strict record readers, the booking
# order, the registrations, the bindings and the details reads on a real encrypted file.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        features/enterprise_job_feature/enterprise_job_readers_test.cpp
        features/enterprise_job_feature/enterprise_job_registration_test.cpp
        features/job_resource_booking/job_resource_booking_order_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        features/enterprise_job_feature/enterprise_job_bindings_test.cpp
        features/enterprise_job_feature/enterprise_job_details_test.cpp)

# The seven datasets from the local server's dataset routes and sample data, end to end.
tarnwell_test_group(tarnwell_app_tests LABEL e2e
    SOURCES features/enterprise_job_feature/enterprise_job_download_test.cpp)
