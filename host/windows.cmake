# Builds the Windows program and its tests with mingw-w64 in a build of their own under
# <build>/windows, as part of the main build, when the cross compiler is installed.

find_program(TARNWELL_MINGW_CXX x86_64-w64-mingw32-g++-posix)
if(NOT TARNWELL_MINGW_CXX)
    message(STATUS "No mingw-w64 compiler: the Windows program is not built")
    return()
endif()

include(ExternalProject)

set(TARNWELL_WINDOWS_BINARY_DIR "${CMAKE_BINARY_DIR}/windows")
set(TARNWELL_WINDOWS_BIN_DIR "${TARNWELL_WINDOWS_BINARY_DIR}/bin")

set(windows_cache_args
    "-DCMAKE_TOOLCHAIN_FILE:FILEPATH=${CMAKE_SOURCE_DIR}/cmake/toolchains/mingw-w64-x86_64.cmake"
    "-DCMAKE_BUILD_TYPE:STRING=${CMAKE_BUILD_TYPE}"
    "-DCMAKE_CXX_FLAGS_DEBUG:STRING=-g${TARNWELL_DEBUG_INFO_LEVEL}"
    "-DTARNWELL_BUILD_TESTS:BOOL=${TARNWELL_BUILD_TESTS}"
    "-DCMAKE_UNITY_BUILD:BOOL=${TARNWELL_UNITY_BUILD}"
    "-DCMAKE_UNITY_BUILD_BATCH_SIZE:STRING=${TARNWELL_UNITY_BATCH_SIZE}")
if(CCACHE_PROGRAM)
    list(APPEND windows_cache_args "-DCMAKE_CXX_COMPILER_LAUNCHER:FILEPATH=${CCACHE_PROGRAM}")
endif()
# The version information follows the main build's settings.
foreach(setting IN ITEMS COMPANY_NAME PRODUCT_NAME INTERNAL_NAME PRODUCT_VERSION
        ORIGINAL_FILENAME COPYRIGHT_YEAR LEGAL_COPYRIGHT)
    list(APPEND windows_cache_args "-DTARNWELL_${setting}:STRING=${TARNWELL_${setting}}")
endforeach()

ExternalProject_Add(tarnwell_windows
    SOURCE_DIR "${CMAKE_SOURCE_DIR}/host"
    BINARY_DIR "${TARNWELL_WINDOWS_BINARY_DIR}"
    CMAKE_GENERATOR Ninja
    CMAKE_CACHE_ARGS ${windows_cache_args}
    INSTALL_COMMAND ""
    # The inner build knows best what is out of date.
    BUILD_ALWAYS ON)
