# The register dataset on the download engine, for the engine's tests and its benchmark, which
# builds without the tests.
if(NOT TARGET tarnwell_register_test_binding)
    tarnwell_library(tarnwell_register_test_binding
        SOURCES "${CMAKE_CURRENT_LIST_DIR}/register_dataset_binding.cpp"
        PUBLIC tarnwell_app)
    target_include_directories(tarnwell_register_test_binding PUBLIC "${CMAKE_CURRENT_LIST_DIR}")
endif()
