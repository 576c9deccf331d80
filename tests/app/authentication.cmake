# The Microsoft sign-in on the application's side: the repository and its use cases, the token
# source of the REST client, and the persisted sign-in state.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        features/authentication/authentication_injection_test.cpp
        features/authentication/data/external_authentication_repository_test.cpp
        features/authentication/data/jwt_decoder_test.cpp
        features/authentication/presentation/external_authentication_bloc_test.cpp)

# The same against the local identity stand-in, through the sign-in client and its window.
tarnwell_test_group(tarnwell_app_tests LABEL net
    SOURCES features/authentication/sign_in_flow_test.cpp)
