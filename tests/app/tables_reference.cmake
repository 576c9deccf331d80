# The table code of the enterprise job, register, property, location and species tables and
# their staging twins, on a real encrypted file.
tarnwell_test(tarnwell_tables_reference_tests LABEL db
    SOURCES
        core/data/datasource/db/tables/reference_tables_test.cpp
    LIBS tarnwell_app tarnwell_qt_test_main)
target_include_directories(tarnwell_tables_reference_tests PRIVATE
    core/data/datasource/db/offline core/data/datasource/db/tables "${CMAKE_CURRENT_SOURCE_DIR}")
target_compile_definitions(tarnwell_tables_reference_tests PRIVATE
    TARNWELL_SQLCIPHER_PATH="$<TARGET_FILE:sqlcipher>")
add_dependencies(tarnwell_tables_reference_tests sqlcipher)
