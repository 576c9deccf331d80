# The Microsoft sign-in on the application's side: the repository and its use cases, the token
# source of the REST client, and the persisted sign-in state.
tarnwell_test(tarnwell_authentication_tests LABEL unit
    SOURCES
        features/authentication/authentication_injection_test.cpp
        features/authentication/data/external_authentication_repository_test.cpp
        features/authentication/data/jwt_decoder_test.cpp
        features/authentication/domain/user_test.cpp
        features/authentication/presentation/external_authentication_bloc_test.cpp
    LIBS tarnwell_app tarnwell_qt_test_main)

# The same against the local identity stand-in, through the sign-in client and its window.
tarnwell_test(tarnwell_authentication_flow_tests LABEL net
    SOURCES features/authentication/sign_in_flow_test.cpp
    LIBS tarnwell_app tarnwell_oauth_client_test_support tarnwell_qt_test_main)

foreach(target tarnwell_authentication_tests tarnwell_authentication_flow_tests)
    target_include_directories(${target} PRIVATE
        "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/features/authentication")
endforeach()
