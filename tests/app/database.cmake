find_library(TARNWELL_SYSTEM_SQLITE NAMES sqlite3 REQUIRED)

tarnwell_test(tarnwell_database_tests LABEL db
    SOURCES
        core/data/datasource/db/offline/database_opener_test.cpp
        core/data/datasource/db/offline/drift_db_manager_test.cpp
        core/data/datasource/db/offline/lazy_database_test.cpp
        core/data/datasource/db/offline/transaction_test.cpp
    LIBS tarnwell_app tarnwell_qt_test_main)
target_include_directories(tarnwell_database_tests PRIVATE
    core/data/datasource/db/offline "${CMAKE_CURRENT_SOURCE_DIR}")
target_compile_definitions(tarnwell_database_tests PRIVATE
    TARNWELL_SQLCIPHER_PATH="$<TARGET_FILE:sqlcipher>"
    TARNWELL_SYSTEM_SQLITE_PATH="${TARNWELL_SYSTEM_SQLITE}")
add_dependencies(tarnwell_database_tests sqlcipher)
