# The action buttons of the job, property and location pages: their face, their presses and
# reactions, and their copies.
tarnwell_test_group(tarnwell_app_tests LABEL ui
    SOURCES
        core/presentation/widgets/figma/action_button_look_test.cpp)
