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

# murmel_embed_style_sheets(<target>)
# Builds the current folder's styles/*.qss into whatever links the target, for loadStyleSheet("<folder>/<name>").
function(murmel_embed_style_sheets target)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(styles murmel_${folder}_styles)

    file(GLOB sheets CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/styles/*.qss")
    if(NOT sheets)
        return()
    endif()
    set(entries)
    foreach(sheet IN LISTS sheets)
        cmake_path(GET sheet FILENAME name)
        string(APPEND entries "<file alias=\"${name}\">${sheet}</file>\n")
    endforeach()
    set(collection "${CMAKE_CURRENT_BINARY_DIR}/${styles}.qrc")
    file(CONFIGURE OUTPUT "${collection}"
        CONTENT "<RCC><qresource prefix=\"/styles/${folder}\">\n${entries}</qresource></RCC>\n")
    qt5_add_resources(sources "${collection}")

    # Nothing refers to a resource by symbol, so the linker would drop it from a static library. An object file stays.
    add_library(${styles} OBJECT ${sources})
    set_target_properties(${styles} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    target_link_libraries(${target} INTERFACE ${styles} $<TARGET_OBJECTS:${styles}>)
endfunction()
