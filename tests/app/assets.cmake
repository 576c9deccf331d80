# The module's pictures: every key the code and the screens name finds its picture.
tarnwell_test_group(tarnwell_app_tests LABEL unit
    SOURCES
        core/presentation/assets/app_assets_test.cpp
        core/presentation/assets/asset_pictures_test.cpp
        core/presentation/assets/picture_check.cpp)

# All of them on one sheet under tests/screenshots, for review.
tarnwell_test_group(tarnwell_app_tests LABEL e2e
    SOURCES core/presentation/assets/assets_sheet_test.cpp)
find_package(Qt6 6.4 REQUIRED COMPONENTS Svg)
target_link_libraries(tarnwell_app_tests PRIVATE Qt6::Svg)
target_compile_definitions(tarnwell_app_tests PRIVATE
    TARNWELL_QUILLMERE_SOURCE_DIR="${PROJECT_SOURCE_DIR}/quillmere")
