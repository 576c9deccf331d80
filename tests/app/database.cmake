tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        core/data/datasource/db/offline/batch_test.cpp
        core/data/datasource/db/offline/database_opener_test.cpp
        core/data/datasource/db/offline/drift_db_manager_test.cpp
        core/data/datasource/db/offline/lazy_database_test.cpp
        core/data/datasource/db/offline/transaction_test.cpp)
