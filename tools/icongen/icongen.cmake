# The location icon catalogue's table, generated at build time from the committed icon names and
# the icon font's metadata into the build tree, and the icon font's faces with their licence,
# copied into the engine's asset folder. A release with the paid faces points the two settings at
# their metadata and font folder and sets the licence to "pro"; every entry then draws.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(TARNWELL_ICON_FONT_DIR "${PROJECT_SOURCE_DIR}/third_party/fonts/fontawesome"
    CACHE PATH "Folder of the icon font's faces (fa-*.ttf) and LICENSE.txt")
set(TARNWELL_ICON_METADATA "${TARNWELL_ICON_FONT_DIR}/icon-families.json"
    CACHE FILEPATH "The icon font's icon-families.json")
set(TARNWELL_ICON_LICENSE "free" CACHE STRING "Licence whose styles the icon faces draw: free or pro")

function(tarnwell_generate_location_icons target)
    set(names "${PROJECT_SOURCE_DIR}/app/features/location_feature/location/presentation/icon_names")
    set(generator "${PROJECT_SOURCE_DIR}/tools/icongen/icongen.py")
    set(output "${CMAKE_CURRENT_BINARY_DIR}/icongen/location_icon_table.cpp")
    add_custom_command(
        OUTPUT "${output}"
        COMMAND "${Python3_EXECUTABLE}" -B "${generator}"
            --non-brand "${names}/non_brand_icon_names.txt" --brand "${names}/brand_icon_names.txt"
            --metadata "${TARNWELL_ICON_METADATA}" --license "${TARNWELL_ICON_LICENSE}"
            --output "${output}"
        DEPENDS "${generator}" "${names}/non_brand_icon_names.txt" "${names}/brand_icon_names.txt"
            "${TARNWELL_ICON_METADATA}"
        COMMENT "Generating the location icon catalogue from the icon font's metadata"
        VERBATIM)
    # Data tables only, but 27,079 rows of them: apart from the batches, without the headers.
    tarnwell_compile_alone("the generated icon table" "${output}")
    set_source_files_properties("${output}" PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    target_sources(${target} PRIVATE "${output}")

    set(fonts_dir "${TARNWELL_DATA_DIR}/assets/fonts/fontawesome")
    file(GLOB faces CONFIGURE_DEPENDS "${TARNWELL_ICON_FONT_DIR}/fa-*.ttf")
    add_custom_target(tarnwell_icon_fonts ALL
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${fonts_dir}"
        COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${faces}
            "${TARNWELL_ICON_FONT_DIR}/LICENSE.txt" "${fonts_dir}"
        VERBATIM)
endfunction()
