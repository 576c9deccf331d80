# The reference datasets: strict record readers, the registrations of their services, their
# bindings to the download engine and the location reads (by extent and by ids through the
# connection's R*Tree, the symbology, the tapped location's details), on a real encrypted file.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        core/utils/json_reader_test.cpp
        features/reference_data/reference_data_registration_test.cpp)

tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        features/reference_data/reference_dataset_bindings_test.cpp
        features/location_feature/location/location_reads_test.cpp
        features/location_feature/location/location_extent_reads_test.cpp
        features/location_feature/location/location_symbology_reads_test.cpp
        features/location_feature/location/map_location_details_test.cpp)

# The fifteen datasets from the local server's dataset routes and sample data, end to end.
tarnwell_test_group(tarnwell_app_tests LABEL e2e
    SOURCES features/reference_data/reference_data_download_test.cpp)

# The species library: its registration, the 22 dataset bindings as one table, the species,
# register and plan-component lookups on two ERP instances, and the downloads from the local
# server.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES features/species/species_registration_test.cpp)

tarnwell_test_group(tarnwell_app_tests LABEL db
    SOURCES
        features/species/species_dataset_bindings_test.cpp
        features/species/species_lookup_test.cpp
        features/reference_data/reference_lookups_test.cpp)

tarnwell_test_group(tarnwell_app_tests LABEL e2e
    SOURCES features/species/species_download_test.cpp)
