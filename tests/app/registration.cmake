# Registration, its context and the account records (tenants, users, ERP instances): against a
# real database file and the local server.
set(TARNWELL_REGISTRATION_TEST_DIRS
    "${CMAKE_CURRENT_SOURCE_DIR}"
    "${CMAKE_CURRENT_SOURCE_DIR}/core/data/datasource/db/offline"
    "${CMAKE_CURRENT_SOURCE_DIR}/features/authentication/support"
    "${CMAKE_CURRENT_SOURCE_DIR}/features/authentication/features/registration/support")

tarnwell_test(tarnwell_registration_context_tests LABEL unit
    SOURCES features/authentication/features/registration/registration_local_storage_test.cpp
    LIBS tarnwell_app tarnwell_qt_test_main)

tarnwell_test(tarnwell_registration_records_tests LABEL db
    SOURCES
        core/features/account_records_test.cpp
        features/authentication/features/registration/registration_records_test.cpp
    LIBS tarnwell_app tarnwell_test_support tarnwell_qt_test_main)

tarnwell_test(tarnwell_registration_tests LABEL net
    SOURCES
        features/authentication/features/registration/device_registration_test.cpp
        features/authentication/features/registration/control_refresh_test.cpp
        features/erp_instance/erp_instance_test.cpp
    LIBS tarnwell_app tarnwell_test_support tarnwell_qt_test_main)

foreach(target tarnwell_registration_context_tests tarnwell_registration_records_tests
        tarnwell_registration_tests)
    target_include_directories(${target} PRIVATE ${TARNWELL_REGISTRATION_TEST_DIRS})
    target_compile_definitions(${target} PRIVATE TARNWELL_SQLCIPHER_PATH="$<TARGET_FILE:sqlcipher>")
    add_dependencies(${target} sqlcipher)
endforeach()
