# The table code of the enterprise job, register, property, location and species tables and
# their staging twins, on a real encrypted file.
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        core/data/datasource/db/tables/reference_tables_test.cpp)
