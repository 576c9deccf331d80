# The module's pictures, from the drawings under app/assets into the engine's asset folder, where
# the key "assets/<path>" names them: SVG icons are copied; each drawing under images/ becomes a
# PNG at its own size and a 2.0x/ variant beside it at twice the size. Each output depends on
# its own drawing only, so a changed drawing regenerates just its files.
set(TARNWELL_ASSET_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(TARNWELL_ASSET_OUTPUT_DIR "${TARNWELL_DATA_DIR}/assets/assets")
file(GLOB_RECURSE TARNWELL_ICON_DRAWINGS CONFIGURE_DEPENDS "${TARNWELL_ASSET_SOURCE_DIR}/icons/*.svg")
file(GLOB_RECURSE TARNWELL_IMAGE_DRAWINGS CONFIGURE_DEPENDS "${TARNWELL_ASSET_SOURCE_DIR}/images/*.svg")
# The demonstration forms of the account screen, named "assets/<name>.json".
file(GLOB TARNWELL_DEMO_FORMS CONFIGURE_DEPENDS "${TARNWELL_ASSET_SOURCE_DIR}/form_demo/*.json")

set(TARNWELL_ASSET_OUTPUTS "")
foreach(drawing IN LISTS TARNWELL_ICON_DRAWINGS)
    file(RELATIVE_PATH key "${TARNWELL_ASSET_SOURCE_DIR}" "${drawing}")
    set(output "${TARNWELL_ASSET_OUTPUT_DIR}/${key}")
    add_custom_command(OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${drawing}" "${output}"
        DEPENDS "${drawing}"
        COMMENT "Asset ${key}"
        VERBATIM)
    list(APPEND TARNWELL_ASSET_OUTPUTS "${output}")
endforeach()
foreach(demo IN LISTS TARNWELL_DEMO_FORMS)
    get_filename_component(name "${demo}" NAME)
    set(output "${TARNWELL_ASSET_OUTPUT_DIR}/${name}")
    add_custom_command(OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${demo}" "${output}"
        DEPENDS "${demo}"
        COMMENT "Demo form ${name}"
        VERBATIM)
    list(APPEND TARNWELL_ASSET_OUTPUTS "${output}")
endforeach()
foreach(drawing IN LISTS TARNWELL_IMAGE_DRAWINGS)
    file(RELATIVE_PATH key "${TARNWELL_ASSET_SOURCE_DIR}" "${drawing}")
    get_filename_component(folder "${key}" DIRECTORY)
    get_filename_component(stem "${key}" NAME_WE)
    set(single "${TARNWELL_ASSET_OUTPUT_DIR}/${folder}/${stem}.png")
    set(double "${TARNWELL_ASSET_OUTPUT_DIR}/${folder}/2.0x/${stem}.png")
    add_custom_command(OUTPUT "${single}" "${double}"
        COMMAND tarnwell-asset-render "${drawing}" "${single}" 1
        COMMAND tarnwell-asset-render "${drawing}" "${double}" 2
        DEPENDS "${drawing}" tarnwell-asset-render
        COMMENT "Asset ${folder}/${stem}.png at 1x and 2x"
        VERBATIM)
    list(APPEND TARNWELL_ASSET_OUTPUTS "${single}" "${double}")
endforeach()
add_custom_target(tarnwell_assets ALL DEPENDS ${TARNWELL_ASSET_OUTPUTS})
