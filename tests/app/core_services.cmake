# The module's core services: locator, analytics and traces, secrets, crash reporter, platform
# channels; and the start-up that brings them up.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        core/analytics/analytics_service_test.cpp
        core/analytics/trace_factory_test.cpp
        core/network/cut_short_reply_test.cpp
        core/platform/platform_channel_test.cpp
        core/platform/platform_event_stream_test.cpp
        core/platform/screen_saver_inhibitor_test.cpp
        core/services/encryption/aes_cbc_cipher_test.cpp
        core/services/encryption/encryption_service_test.cpp
        core/utils/channel_crash_reporter_test.cpp
        core/utils/secure_storage_test.cpp
        core/utils/service_locator_test.cpp)

tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        main_test.cpp
        service_locator_test.cpp
        start_up_test.cpp)

# The background download manager over real HTTP on loopback.
tarnwell_test_group(tarnwell_app_tests LABEL net
    SOURCES core/services/download/background_download_manager_test.cpp)

# The Signature Version 4 signer against the documentation's worked examples.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES core/services/s3/aws_signature_v4_test.cpp)
