# The first-run synchronisation's driver on scripted tasks and a manual clock, and the
# application's list of its twelve dataset tasks.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        features/onboarding_data_synchronisation/presentation/onboarding_data_synchronisation_driver_test.cpp)

# The first-run screen's pages on the real widgets in the three variants, with their
# screenshots.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES
        features/onboarding_data_synchronisation/presentation/onboarding_data_synchronisation_screens_test.cpp)
