# The location icon catalogue: its entries, their order and identity, the lookup by icon name,
# and the pin marker with a sheet of pins under tests/screenshots.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        features/location_feature/location/presentation/all_location_icons_test.cpp
        features/location_feature/location/presentation/font_awesome_icon_test.cpp
        features/location_feature/location/presentation/marker_view_test.cpp)
add_dependencies(tarnwell_app_tests tarnwell_icon_fonts)
target_compile_definitions(tarnwell_app_tests PRIVATE TARNWELL_ICON_METADATA="${TARNWELL_ICON_METADATA}")
