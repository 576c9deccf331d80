# Vector tiles: the decoder on hand-assembled bytes, the style and its expressions.
tarnwell_test_group(mapview_tests LABEL unit
    SOURCES
        vector_tile_decoder_test.cpp
        style_expression_test.cpp)
find_package(ZLIB REQUIRED)
target_link_libraries(mapview_tests PRIVATE ZLIB::ZLIB)
