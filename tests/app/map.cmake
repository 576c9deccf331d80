# The map's values and shared state: geometry with its extents and hit tests, the follow mode,
# the camera notifier, the job location maps' selection and filter holders, and the emission
# rules of the state holders they stand on.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        core/presentation/state/state_holder_emission_test.cpp
        core/domain/models/map_geometry/map_geometry_reading_test.cpp
        core/domain/models/map_geometry/map_geometry_hit_test.cpp
        features/map/current_location/location_holders_test.cpp
        features/job_location/job_location_holders_test.cpp)
