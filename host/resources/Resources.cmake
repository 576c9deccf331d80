# The program's resources: manifest (id 1), icon group 101 and the version information, whose
# names and numbers are the build settings of cmake/TarnwellSettings.cmake.

find_program(TARNWELL_CONVERT convert REQUIRED)

set(TARNWELL_ICON_FILE "${CMAKE_CURRENT_BINARY_DIR}/resources/Tarnwell.ico")
set(TARNWELL_MANIFEST_FILE "${CMAKE_CURRENT_SOURCE_DIR}/resources/Tarnwell.exe.manifest")
set(TARNWELL_RESOURCE_SCRIPT "${CMAKE_CURRENT_BINARY_DIR}/resources/Tarnwell.rc")

# One 256-pixel image; the system scales it for the smaller sizes.
add_custom_command(
    OUTPUT "${TARNWELL_ICON_FILE}"
    COMMAND "${TARNWELL_CONVERT}" -size 256x256 xc:none
        -fill "#17665f" -draw "roundrectangle 8,8 247,247 44,44"
        -fill white -draw "rectangle 60,64 196,96" -draw "rectangle 112,64 144,196"
        -fill "#f2b441" -draw "circle 188,188 188,214"
        -depth 8 -strip "${TARNWELL_ICON_FILE}"
    COMMENT "Drawing the program's icon"
    VERBATIM)

configure_file(resources/Tarnwell.rc.in "${TARNWELL_RESOURCE_SCRIPT}" @ONLY)
set_source_files_properties("${TARNWELL_RESOURCE_SCRIPT}" PROPERTIES
    OBJECT_DEPENDS "${TARNWELL_ICON_FILE};${TARNWELL_MANIFEST_FILE}")
add_custom_target(tarnwell_icon DEPENDS "${TARNWELL_ICON_FILE}")
