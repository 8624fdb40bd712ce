# The generators import Debian's Python packages, which another interpreter on the PATH would not see.
find_program(MURMEL_PYTHON python3 HINTS /usr/bin REQUIRED)
find_program(MURMEL_RSVG_CONVERT rsvg-convert REQUIRED)

# murmel_generate(<what> TOOL <script in tools/> ARGUMENTS <arguments>... OUTPUT <files>... DEPENDS <files>...)
# Runs one of the generators whenever it or its input has changed.
function(murmel_generate what)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TOOL" "ARGUMENTS;OUTPUT;DEPENDS")
    set(tool "${PROJECT_SOURCE_DIR}/tools/${arg_TOOL}")
    add_custom_command(OUTPUT ${arg_OUTPUT}
        COMMAND "${MURMEL_PYTHON}" -B "${tool}" ${arg_ARGUMENTS}
        DEPENDS "${tool}" ${arg_DEPENDS}
        COMMENT "Making ${what}"
        VERBATIM)
endfunction()

# murmel_ship_pictures(<name> FROM <source folder> TO <folder below the application folder> FORMAT <png|jpg>)
# Renders every SVG file of a source folder at its own width and height, keeping the sub-folders.
function(murmel_ship_pictures name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FROM;TO;FORMAT" "")
    cmake_path(ABSOLUTE_PATH arg_FROM)
    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE "${arg_FROM}" "${arg_FROM}/*.svg")
    set(pictures)
    foreach(drawing IN LISTS drawings)
        cmake_path(REPLACE_EXTENSION drawing LAST_ONLY "${arg_FORMAT}" OUTPUT_VARIABLE file)
        set(picture "${MURMEL_APP_DIR}/${arg_TO}/${file}")
        murmel_generate("${arg_TO}/${file}"
            TOOL render-picture.py
            ARGUMENTS "${MURMEL_RSVG_CONVERT}" "${arg_FROM}/${drawing}" "${picture}"
            OUTPUT "${picture}"
            DEPENDS "${arg_FROM}/${drawing}")
        list(APPEND pictures "${picture}")
    endforeach()
    add_custom_target(murmel_${name} DEPENDS ${pictures})
    add_dependencies(murmel_app murmel_${name})
endfunction()
