# The table code and schema snapshots, generated at build time from the table descriptions into
# the build tree: a changed description or generator regenerates them, and only files whose
# content changed are rewritten.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(tarnwell_generate_table_code target)
    set(tablegen_dir "${PROJECT_SOURCE_DIR}/tools/tablegen")
    set(descriptions "${PROJECT_SOURCE_DIR}/app/core/data/datasource/db/offline/descriptions")
    file(GLOB description_files CONFIGURE_DEPENDS "${descriptions}/*.json")
    file(GLOB generator_files CONFIGURE_DEPENDS
        "${tablegen_dir}/tablegen.py" "${tablegen_dir}/tablegen/*.py")
    set(output_root "${CMAKE_CURRENT_BINARY_DIR}/tablegen")
    set(generated "${output_root}/generated/offline")
    set(outputs)
    set(instances)
    foreach(file IN LISTS description_files)
        get_filename_component(stem "${file}" NAME_WE)
        if(NOT stem STREQUAL "database")
            list(APPEND outputs "${generated}/${stem}_tables.h" "${generated}/${stem}_tables.cpp")
            list(APPEND instances "${generated}/${stem}_tables_instances.cpp")
        endif()
    endforeach()
    foreach(name IN ITEMS offline_database_tables db_table_accessors schema_versions)
        list(APPEND outputs "${generated}/${name}.h" "${generated}/${name}.cpp")
    endforeach()
    add_custom_command(
        OUTPUT ${outputs} ${instances}
        COMMAND "${Python3_EXECUTABLE}" -B "${tablegen_dir}/tablegen.py" "${descriptions}"
            "${output_root}"
        DEPENDS ${description_files} ${generator_files}
        COMMENT "Generating the database table code from the table descriptions"
        VERBATIM)
    # Each file of table instances is a long compile of its own; apart from the batches they
    # run beside them.
    tarnwell_compile_alone("one file per description's table instances" ${instances})
    target_sources(${target} PRIVATE ${outputs} ${instances})
    target_include_directories(${target} PUBLIC "${output_root}")
endfunction()
