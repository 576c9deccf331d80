# Jobs: their statuses and display order, the output definitions of their details panels, the
# adhoc records and the build of a job model from its row.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        core/presentation/json_output_definition_mapper/output_definition_section_test.cpp
        features/adhoc_job/adhoc_records_test.cpp
        features/job/data/job_row_mapper_test.cpp
        features/job/domain/job_status_test.cpp)

# The job store on a real encrypted file, and the job service over it with real folders.
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        features/job/data/job_data_access_test.cpp
        features/job/services/job_service_test.cpp
        features/job/job_and_form_registrations_test.cpp)

# The job download's and upload's readers and writers.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES features/job/data/job_api_models_test.cpp)

# The job download and upload through the real job service against the local server's job
# routes and object store, with the golden upload bodies.
target_sources(tarnwell_app_tests PRIVATE features/job/services/job_sync_fixture.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL net
    SOURCES
        features/job/services/job_download_test.cpp
        features/job/services/job_upload_test.cpp
        features/job/services/unsent_media_test.cpp
        features/job/services/sample_organisation_jobs_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL e2e
    SOURCES features/job/services/job_round_trip_test.cpp)
# The job list's state holder and its cards with their badges.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES features/job/presentation/job_list_cubit_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES features/job/presentation/job_card_test.cpp)
# The job list screen on the real job service and an encrypted file, and drawn on a virtual
# display into build/default/tests/screenshots for review.
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES features/job/presentation/device_job_list_test.cpp)
target_sources(tarnwell_app_tests PRIVATE
    features/job/presentation/job_list_screenshots_test.cpp)
tarnwell_display_test(e2e.JobListScreenshots
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>" "--gtest_filter=*JobListScreenshotsTest*")

# Adhoc job creation: the job service's adhoc jobs and the creation's state holder over the real
# services, the "New Job" modal and its question offscreen, and both drawn on a virtual display.
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        features/job/services/adhoc_job_service_test.cpp
        features/job/presentation/adhoc_job/create_adhoc_job_cubit_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES features/job/presentation/adhoc_job/create_adhoc_job_modal_test.cpp)
target_sources(tarnwell_app_tests PRIVATE
    features/job/presentation/adhoc_job/create_adhoc_job_screenshots_test.cpp)
tarnwell_display_test(e2e.CreateAdhocJobScreenshots
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>" "--gtest_filter=*CreateAdhocJobScreenshotsTest*")
