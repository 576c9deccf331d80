# Build settings that the program carries in its version information. They are settings, not
# values in the code, so that another company or product name needs no source change.
set(TARNWELL_COMPANY_NAME "Kestrane Solutions" CACHE STRING "Company name of the version information")
set(TARNWELL_PRODUCT_NAME "Tarnwell" CACHE STRING "Product name of the version information")
set(TARNWELL_INTERNAL_NAME "Tarnwell" CACHE STRING "Internal (package) name of the version information")
set(TARNWELL_PRODUCT_VERSION "1.0.46+46" CACHE STRING "Product version: major.minor.patch+build")
set(TARNWELL_ORIGINAL_FILENAME "Tarnwell.exe" CACHE STRING "Original file name of the Windows program")
set(TARNWELL_COPYRIGHT_YEAR "2026" CACHE STRING "Year of the copyright line")
set(TARNWELL_LEGAL_COPYRIGHT
    "Copyright (C) ${TARNWELL_COPYRIGHT_YEAR} ${TARNWELL_COMPANY_NAME}. All rights reserved."
    CACHE STRING "Copyright line of the version information")

if(NOT TARNWELL_PRODUCT_VERSION MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)\\+([0-9]+)$")
    message(FATAL_ERROR "TARNWELL_PRODUCT_VERSION must read major.minor.patch+build, not '${TARNWELL_PRODUCT_VERSION}'")
endif()
set(TARNWELL_VERSION_MAJOR "${CMAKE_MATCH_1}")
set(TARNWELL_VERSION_MINOR "${CMAKE_MATCH_2}")
set(TARNWELL_VERSION_PATCH "${CMAKE_MATCH_3}")
set(TARNWELL_VERSION_BUILD "${CMAKE_MATCH_4}")
