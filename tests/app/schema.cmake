# The database schema: creation, the table code, the snapshots of every version and upgrades.
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        core/data/datasource/db/offline/schema_creation_test.cpp
        core/data/datasource/db/offline/schema_snapshot_test.cpp
        core/data/datasource/db/offline/schema_upgrade_test.cpp
        core/data/datasource/db/offline/table_code_test.cpp)

# The generator's reading of the descriptions, with small descriptions of its own.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME tablegen_descriptions
    COMMAND "${Python3_EXECUTABLE}" -B -m unittest discover -s "${PROJECT_SOURCE_DIR}/tests/tools/tablegen")
set_tests_properties(tablegen_descriptions PROPERTIES LABELS unit)
