# The screens of the sign-in road: welcome, registration check, ERP instance picker, account
# tab and the initial-synchronisation check.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES
        features/login/device_external_login_screen_test.cpp
        features/authentication/check_registration/check_registration_cubit_test.cpp
        features/authentication/check_registration/check_registration_view_test.cpp
        features/authentication/check_registration/check_app_initial_data_sync_test.cpp
        features/erp_instance/device_erp_instance_list_test.cpp
        features/users/device_user_account_test.cpp)

# The same screens drawn into PNG files under tests/screenshots, for review.
tarnwell_test_group(tarnwell_app_tests LABEL e2e
    SOURCES features/login/sign_in_road_screenshots_test.cpp)
