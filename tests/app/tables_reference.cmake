# The table code of the enterprise job, register, property, location and species tables and
# their staging twins, on a real encrypted file.
set(reference_table_sources
    core/data/datasource/db/tables/reference_tables_test.cpp
    core/data/datasource/db/tables/enterprise_job_register_property_rows_test.cpp
    core/data/datasource/db/tables/location_and_species_rows_test.cpp)
tarnwell_test_group(tarnwell_app_tests LABEL db SOURCES ${reference_table_sources})
tarnwell_compile_alone("each round trip instantiates the table code of dozens of tables"
    ${reference_table_sources})
