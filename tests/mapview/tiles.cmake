# Raster tiles over loopback HTTP from the local server: the shared loader with its memory and
# disk caches, and the tile layer painting on a map view.
tarnwell_test_group(mapview_tests LABEL net
    SOURCES
        tile_loader_test.cpp
        tile_layer_test.cpp)
