# Registration, its context and the account records (tenants, users, ERP instances): against a
# real database file and the local server.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES features/authentication/features/registration/registration_local_storage_test.cpp)

tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        core/features/account_records_test.cpp
        features/authentication/features/registration/registration_records_test.cpp)

tarnwell_test_group(tarnwell_app_tests LABEL net
    SOURCES
        features/authentication/features/registration/device_registration_test.cpp
        features/authentication/features/registration/control_refresh_test.cpp
        features/erp_instance/erp_instance_test.cpp)
