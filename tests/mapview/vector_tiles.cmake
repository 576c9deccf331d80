# Vector tiles: the decoder on hand-assembled bytes, the style and its expressions.
tarnwell_test_group(mapview_tests LABEL unit
    SOURCES
        vector_tile_decoder_test.cpp
        style_expression_test.cpp)
find_package(ZLIB REQUIRED)
target_link_libraries(mapview_tests PRIVATE ZLIB::ZLIB)
# The street style read from the local server, its tiles decoded and drawn on a view.
tarnwell_test_group(mapview_tests LABEL net
    SOURCES
        vector_basemap_test.cpp)
target_compile_definitions(mapview_tests PRIVATE
    TARNWELL_DEVSERVER_DATA_DIR="${CMAKE_SOURCE_DIR}/tools/devserver/data")
target_link_libraries(mapview_tests PRIVATE tarnwell_httplib)
