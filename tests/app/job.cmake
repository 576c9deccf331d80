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
        features/job/services/job_service_test.cpp)
