# SQLCipher 4 from the amalgamation that tools/setup.sh unpacks. Built as a shared library beside
# the application module, which loads it at run time by its full path.
set(TARNWELL_SQLCIPHER_DIR "${CMAKE_SOURCE_DIR}/third_party/sqlcipher")
if(NOT EXISTS "${TARNWELL_SQLCIPHER_DIR}/sqlite3.c")
    message(FATAL_ERROR "The SQLCipher amalgamation is missing: run tools/setup.sh first")
endif()

add_library(sqlcipher SHARED "${TARNWELL_SQLCIPHER_DIR}/sqlite3.c")
target_compile_definitions(sqlcipher PRIVATE
    SQLITE_HAS_CODEC
    SQLCIPHER_CRYPTO_OPENSSL
    SQLITE_TEMP_STORE=2
    # The map's location reads keep the bounding boxes in an R*Tree of the temporary schema.
    SQLITE_ENABLE_RTREE
    SQLITE_THREADSAFE=1
    HAVE_STDINT_H=1
    HAVE_USLEEP=1
    SQLITE_EXTRA_INIT=sqlcipher_extra_init
    SQLITE_EXTRA_SHUTDOWN=sqlcipher_extra_shutdown
    _GNU_SOURCE)
# Optimised even in debug builds: it is a dependency, and the database benchmarks measure it.
# Debug builds take -O1 without debug information, which compiles the amalgamation five times
# faster; nobody steps through SQLite here.
target_compile_options(sqlcipher PRIVATE "$<IF:$<CONFIG:Debug>,-O1;-g0,-O2>" -w)
target_link_libraries(sqlcipher PRIVATE OpenSSL::Crypto m Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(sqlcipher SYSTEM BEFORE INTERFACE "${TARNWELL_SQLCIPHER_DIR}")
set_target_properties(sqlcipher PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY "${TARNWELL_DATA_DIR}"
    C_VISIBILITY_PRESET default)
