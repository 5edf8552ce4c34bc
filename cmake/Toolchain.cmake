# Compiler settings, and the helpers with which every target is declared.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

# Designated initialisers leave fields out on purpose.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises false alarms inside std::string, and combined folders put anonymous namespaces into included files.
    add_compile_options(-Wno-restrict -Wno-subobject-linkage)
else()
    # Without this, the compiler cache could not reuse a precompiled header.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    # Debian 12's standard library uses a deprecated function of its own in std::stable_sort.
    add_compile_options(-Wno-deprecated-declarations)
endif()
if(QUILLMOOR_WERROR)
    add_compile_options(-Werror)
endif()

if(QUILLMOOR_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS QUILLMOOR_SANITIZE)
    add_link_options(${sanitizers})
endif()

if(QUILLMOOR_FUZZ)
    # Coverage for the fuzzers; only their own executables link the fuzzing engine. The readers let checksums
    # pass in this build, or nearly every changed input would be refused by them alone.
    add_compile_options(-fsanitize=fuzzer-no-link)
    add_compile_definitions(FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # These settings let the cache work with precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        "CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
    # Without a page of its own for each segment, mold may place the thread-local storage just below the writable
    # segment and in none, and the loader then fails to make that page read-only.
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

set(QUILLMOOR_COMMON_HEADERS
    <algorithm> <array> <cmath> <deque> <filesystem> <functional> <map> <memory> <optional> <span> <stdexcept>
    <string> <string_view> <unordered_map> <unordered_set> <vector> <fmt/format.h>)

# Sets `result` to every source file below the given folders of the current directory.
function(quillmoor_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Replaces the sources in `variable` by one generated file for each folder, which includes that folder's files. Much
# of a file's cost is templates that its neighbours instantiate too, so a clean build takes less time; but a change to
# one file recompiles its whole folder, and the compile commands name no real file.
function(quillmoor_combine_by_folder variable)
    foreach(source IN LISTS ${variable})
        file(RELATIVE_PATH source "${CMAKE_CURRENT_SOURCE_DIR}" "${source}")
        get_filename_component(folder "${source}" DIRECTORY)
        list(APPEND folders "${folder}")
        string(APPEND "includes_${folder}" "#include \"${source}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES folders)
    foreach(folder IN LISTS folders)
        set(file "${CMAKE_CURRENT_BINARY_DIR}/folders/${folder}.cpp")
        file(CONFIGURE OUTPUT "${file}" CONTENT "${includes_${folder}}")
        list(APPEND combined "${file}")
    endforeach()
    set(${variable} ${combined} PARENT_SCOPE)
endfunction()

# Declares a static library made of the given folders.
function(quillmoor_library name)
    quillmoor_sources(sources ${ARGN})
    if(QUILLMOOR_COMBINE_FOLDERS)
        quillmoor_combine_by_folder(sources)
    endif()
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} PRIVATE ${QUILLMOOR_COMMON_HEADERS})
endfunction()
