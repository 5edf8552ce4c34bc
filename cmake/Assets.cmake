# How the game's files get into its programs and beside them.

# Compiles a file into the target, as the bytes that quillmoor::<function>() gives. The program never reads it
# from the assets folder, so the copy beside the programs leaves it out.
function(quillmoor_embed target file function)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    set_property(GLOBAL APPEND PROPERTY QUILLMOOR_EMBEDDED_FILES "${file}")
    file(READ "${file}" bytes HEX)
    string(REGEX REPLACE "(..)" "0x\\1," bytes "${bytes}")
    set(source "${CMAKE_CURRENT_BINARY_DIR}/embedded/${function}.cpp")
    file(CONFIGURE OUTPUT "${source}" @ONLY CONTENT [[
#include "foundation/Bytes.h"
namespace quillmoor {
dve::ByteSpan @function@()
{
    static const std::uint8_t bytes[] = {@bytes@};
    return bytes;
}
}
]])
    target_sources(${target} PRIVATE "${source}")
endfunction()

# Declares the target that fills <build>/assets: a copy of assets/ without the files that are compiled into the
# programs, and the level file that `writer` writes.
function(quillmoor_assets target writer)
    set(from "${PROJECT_SOURCE_DIR}/assets")
    set(to "${CMAKE_BINARY_DIR}/assets")
    file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE "${from}" "${from}/*")
    get_property(embedded GLOBAL PROPERTY QUILLMOOR_EMBEDDED_FILES)
    foreach(name IN LISTS names)
        # A copy that an earlier build left goes too, as soon as the build is configured: a step of the build
        # would run, and say so, every time.
        if("${from}/${name}" IN_LIST embedded)
            file(REMOVE "${to}/${name}")
            continue()
        endif()
        add_custom_command(OUTPUT "${to}/${name}" DEPENDS "${from}/${name}"
            COMMAND ${CMAKE_COMMAND} -E copy "${from}/${name}" "${to}/${name}")
        list(APPEND files "${to}/${name}")
    endforeach()

    set(level "${to}/levels/level0.dvelevel")
    add_custom_command(OUTPUT "${level}" DEPENDS ${writer} COMMAND ${writer} "${level}")
    add_custom_target(${target} ALL DEPENDS ${files} "${level}")
endfunction()
