# How everything is compiled and linked.

option(STACKMOOR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(STACKMOOR_DEBUG "Build unoptimised, with full debug information and the developer keys" OFF)
option(STACKMOOR_FUZZ "Build the backend for coverage-guided fuzzing, and its fuzz targets" OFF)
option(STACKMOOR_WEB "Build the game as a WebAssembly page (the web preset)" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Designated initialisers leave most members at their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# Clang 19 reports a deprecated call inside the standard library's own std::stable_sort.
add_compile_options(-U__DEPRECATED)
if(NOT STACKMOOR_WEB)
    add_link_options(-fuse-ld=mold)
endif()

if(STACKMOOR_DEBUG)
    add_compile_options(-g)
    add_compile_definitions(STACKMOOR_DEBUG)
else()
    add_compile_options(-gline-tables-only)
endif()

if(STACKMOOR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # The sloppiness and the missing time stamp let ccache keep what uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
