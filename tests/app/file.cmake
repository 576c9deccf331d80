# File records: their ordering, the details-panel map and the report to the server; the media
# and attachment folders on the disk.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        features/file/data/file_model_test.cpp
        features/file/services/file_storage_manager_test.cpp)

# The media upload's records and the job request's file entries.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        features/file/data/upload_models_test.cpp
        features/file/services/prepare_media_files_test.cpp)

# The file tables on a real encrypted file, and the file service's clean-up over real folders.
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        features/file/data/file_data_access_test.cpp
        features/file/services/file_service_test.cpp)

# The file-information and attachment download: its passes with downloads the test ends, and
# real downloads from the local server's object store, against the file routes.
target_sources(tarnwell_app_tests PRIVATE features/file/services/attachment_download_fixture.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL net
    SOURCES features/file/services/file_download_passes_test.cpp)

# Media put into the local server's object store and confirmed over its upload chain.
tarnwell_test_group(tarnwell_app_tests LABEL net
    SOURCES features/file/services/media_upload_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL e2e
    SOURCES features/file/services/attachment_download_test.cpp)
