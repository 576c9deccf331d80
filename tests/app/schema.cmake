# The database schema: creation, the table code, the snapshots of every version and upgrades.
tarnwell_test(tarnwell_schema_tests LABEL db
    SOURCES
        core/data/datasource/db/offline/schema_creation_test.cpp
        core/data/datasource/db/offline/schema_snapshot_test.cpp
        core/data/datasource/db/offline/schema_upgrade_test.cpp
        core/data/datasource/db/offline/table_code_test.cpp
    LIBS tarnwell_app tarnwell_qt_test_main)
target_include_directories(tarnwell_schema_tests PRIVATE
    core/data/datasource/db/offline "${CMAKE_CURRENT_SOURCE_DIR}")
target_compile_definitions(tarnwell_schema_tests PRIVATE
    TARNWELL_SQLCIPHER_PATH="$<TARGET_FILE:sqlcipher>")
add_dependencies(tarnwell_schema_tests sqlcipher)

# The generator's reading of the descriptions, with small descriptions of its own.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME tablegen_descriptions
    COMMAND "${Python3_EXECUTABLE}" -B -m unittest discover -s "${PROJECT_SOURCE_DIR}/tests/tools/tablegen")
set_tests_properties(tablegen_descriptions PROPERTIES LABELS unit)
