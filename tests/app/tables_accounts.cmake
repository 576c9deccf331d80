# The table code of the account, job, form and file tables, on a real encrypted file.
tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        core/data/datasource/db/tables/account_job_form_file_tables_test.cpp)
tarnwell_compile_alone("its round trips instantiate the table code of every account, job and file table"
    core/data/datasource/db/tables/account_job_form_file_tables_test.cpp)
