# Warnings for our own code; third-party sources are built without them.
function(tarnwell_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
endfunction()

# A static library of our own code, with its folder as include root. PCH names the set of
# precompiled headers it uses (see TarnwellBuildSpeed.cmake); without it, none.
function(tarnwell_library target)
    cmake_parse_arguments(ARG "" "PCH" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    tarnwell_warnings(${target})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    if(NOT ARG_PCH)
        set(ARG_PCH NONE)
    endif()
    tarnwell_build_speed(${target} ${ARG_PCH})
endfunction()
