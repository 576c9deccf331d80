# The screens of the sign-in road: welcome, registration check, ERP instance picker, account
# tab and the initial-synchronisation check.
tarnwell_test(tarnwell_sign_in_road_tests LABEL ui
    SOURCES
        features/login/device_external_login_screen_test.cpp
        features/authentication/check_registration/check_registration_cubit_test.cpp
        features/authentication/check_registration/check_registration_view_test.cpp
        features/authentication/check_registration/check_app_initial_data_sync_test.cpp
        features/erp_instance/device_erp_instance_list_test.cpp
        features/users/device_user_account_test.cpp
    LIBS tarnwell_app tarnwell_engine tarnwell_qt_test_main)
target_include_directories(tarnwell_sign_in_road_tests PRIVATE
    "${CMAKE_SOURCE_DIR}/engine/src" "${CMAKE_CURRENT_SOURCE_DIR}"
    "${CMAKE_CURRENT_SOURCE_DIR}/features" "${CMAKE_CURRENT_SOURCE_DIR}/features/login"
    "${CMAKE_CURRENT_SOURCE_DIR}/core/presentation")

# The initial-synchronisation query on a real encrypted file.
tarnwell_test(tarnwell_sign_in_road_db_tests LABEL db
    SOURCES features/onboarding_data_synchronisation/is_data_synced_use_case_test.cpp
    LIBS tarnwell_app tarnwell_qt_test_main)
target_include_directories(tarnwell_sign_in_road_db_tests PRIVATE
    core/data/datasource/db/offline core/data/datasource/db/tables "${CMAKE_CURRENT_SOURCE_DIR}")
target_compile_definitions(tarnwell_sign_in_road_db_tests PRIVATE
    TARNWELL_SQLCIPHER_PATH="$<TARGET_FILE:sqlcipher>")
add_dependencies(tarnwell_sign_in_road_db_tests sqlcipher)

# The same screens drawn into PNG files under tests/screenshots, for review.
tarnwell_test(tarnwell_sign_in_road_screenshots LABEL e2e
    SOURCES features/login/sign_in_road_screenshots_test.cpp
    LIBS tarnwell_app tarnwell_qt_test_main)
target_include_directories(tarnwell_sign_in_road_screenshots PRIVATE
    "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/features"
    "${CMAKE_CURRENT_SOURCE_DIR}/features/login" "${CMAKE_CURRENT_SOURCE_DIR}/core/presentation")
target_compile_definitions(tarnwell_sign_in_road_screenshots PRIVATE
    TARNWELL_FONTS_DIR="${TARNWELL_DATA_DIR}/assets/fonts"
    TARNWELL_ASSETS_DIR="${TARNWELL_DATA_DIR}/assets"
    TARNWELL_SCREENSHOT_DIR="${CMAKE_BINARY_DIR}/tests/screenshots")
add_dependencies(tarnwell_sign_in_road_screenshots tarnwell_fonts)
