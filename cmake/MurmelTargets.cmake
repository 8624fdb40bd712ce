# Everything that belongs in the application folder is a dependency of this target.
add_custom_target(murmel_app ALL)

# murmel_ship_binary(<target>)
# Builds an executable or a library straight into the application folder.
function(murmel_ship_binary target)
    set_target_properties(${target} PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY "${MURMEL_APP_DIR}"
        LIBRARY_OUTPUT_DIRECTORY "${MURMEL_APP_DIR}")
    add_dependencies(murmel_app ${target})
endfunction()

# murmel_ship_folder(<name> FROM <source folder> TO <folder below the application folder>)
# Copies every file of a source folder, keeping its sub-folders.
function(murmel_ship_folder name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FROM;TO" "")
    cmake_path(ABSOLUTE_PATH arg_FROM)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${arg_FROM}" "${arg_FROM}/*")
    set(copies)
    foreach(file IN LISTS files)
        set(copy "${MURMEL_APP_DIR}/${arg_TO}/${file}")
        add_custom_command(OUTPUT "${copy}"
            COMMAND "${CMAKE_COMMAND}" -E copy "${arg_FROM}/${file}" "${copy}"
            DEPENDS "${arg_FROM}/${file}"
            COMMENT "Copying ${arg_TO}/${file}"
            VERBATIM)
        list(APPEND copies "${copy}")
    endforeach()
    add_custom_target(murmel_${name} DEPENDS ${copies})
    add_dependencies(murmel_app murmel_${name})
endfunction()
