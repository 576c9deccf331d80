tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        core/data/datasource/db/offline/batch_test.cpp
        core/data/datasource/db/offline/database_opener_test.cpp
        core/data/datasource/db/offline/drift_db_manager_test.cpp
        core/data/datasource/db/offline/full_disk_test.cpp
        core/data/datasource/db/offline/lazy_database_test.cpp
        core/data/datasource/db/offline/locked_file_test.cpp
        core/data/datasource/db/offline/read_beside_test.cpp
        core/data/datasource/db/offline/transaction_test.cpp
        core/data/datasource/db/tables/db_test.cpp)
# A disk that fills under the database files, for the tests of what a full disk leaves.
target_sources(tarnwell_app_tests PRIVATE support/small_disk.cpp)

# A program of one test, without the closing of the test programs: its process must exit cleanly
# after the module's shut-down with a database that DB kept from before the first opening.
tarnwell_test(tarnwell_database_exit_tests LABEL db
    SOURCES core/data/datasource/db/tables/db_exit_test.cpp
    LIBS tarnwell_app tarnwell_qt_test_main QCoro6::Core)
target_include_directories(tarnwell_database_exit_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
target_compile_definitions(tarnwell_database_exit_tests PRIVATE
    TARNWELL_SQLCIPHER_PATH="$<TARGET_FILE:sqlcipher>")
tarnwell_runs_at_test_time(tarnwell_database_exit_tests sqlcipher)
