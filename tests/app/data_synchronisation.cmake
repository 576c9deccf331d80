# The synchronisation's values, and the dataset tables' access on a real encrypted file.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        features/data_synchronisation_management/domain/synchronisation_result_test.cpp
        features/data_synchronisation_management/domain/server_data_reloaded_synchronisation_failure_test.cpp
        features/data_synchronisation_management/data/dataset_download_failures_test.cpp
        features/data_synchronisation_management/data/dataset_page_query_test.cpp
        features/data_synchronisation_management/data/dataset_server_timestamp_test.cpp)

tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        features/data_synchronisation_management/data/business_data_access_test.cpp
        features/data_synchronisation_management/domain/dataset_name_test.cpp
        features/data_synchronisation_management/services/sync_control_bookkeeping_test.cpp
        features/data_synchronisation_management/data_management_injection_test.cpp)

# The test builds' force-sync button on the account tab, against the local server, with its
# screenshots.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES
        features/data_synchronisation_management/presentation/force_sync_orvale_server_widget_test.cpp)

# Configuring refuses a force-sync password that is not 14 characters long.
add_test(NAME ForceSyncPasswordSetting.RefusesAnotherLength
    COMMAND "${CMAKE_COMMAND}" -DTARNWELL_FORCE_SYNC_PASSWORD=Orvale!Sync
        -P "${PROJECT_SOURCE_DIR}/cmake/TarnwellSettings.cmake")
set_tests_properties(ForceSyncPasswordSetting.RefusesAnotherLength PROPERTIES
    LABELS unit PASS_REGULAR_EXPRESSION "TARNWELL_FORCE_SYNC_PASSWORD must have 14 characters, not 11")

# The download engine against the local server, on a real encrypted file.
tarnwell_test_group(tarnwell_app_tests LABEL net
    SOURCES features/data_synchronisation_management/data/business_data_service_test.cpp)

# The register dataset from the local server's dataset routes, end to end.
tarnwell_test_group(tarnwell_app_tests LABEL e2e
    SOURCES features/data_synchronisation_management/data/register_download_test.cpp)

# The manual synchronisation's driver on scripted operations and a manual clock, and the
# application's list of offline data tasks.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        features/data_synchronisation_management/presentation/data_synchronisation_management_cubit_test.cpp)

# The manual synchronisation over the real services, against the local server, also on a disk
# that fills during the run.
tarnwell_test_group(tarnwell_app_tests LABEL e2e
    SOURCES features/data_synchronisation_management/manual_synchronisation_test.cpp
        features/data_synchronisation_management/full_disk_synchronisation_test.cpp)

# The data management tab's pages on the real widgets, with their screenshots.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES
        features/data_synchronisation_management/presentation/data_synchronisation_management_screens_test.cpp)

# The data management tab with the real driver and services on a virtual display, its
# screenshots into build/default/tests/screenshots.
target_sources(tarnwell_app_tests PRIVATE
    features/data_synchronisation_management/presentation/data_synchronisation_tab_display_test.cpp)
tarnwell_display_test(e2e.DataSynchronisationTabOnADisplay
    COMMAND "$<TARGET_FILE:tarnwell_app_tests>"
        "--gtest_filter=*DataSynchronisationTabDisplayTest*")
