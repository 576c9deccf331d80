# File records: their ordering, the details-panel map and the report to the server; the media
# and attachment folders on the disk.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        features/file/data/file_model_test.cpp
        features/file/services/file_storage_manager_test.cpp)

# The file tables on a real encrypted file, and the file service's clean-up over real folders.
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        features/file/data/file_data_access_test.cpp
        features/file/services/file_service_test.cpp)
