# The page in build-web/page: the game's module beside the page's own files. The content is the desktop build's,
# which tools/web/build.sh links in.
set(page ${PROJECT_BINARY_DIR}/page)

# page_module(<name> <source>... LIBRARIES <library>...): a module that the page's script calls into, with room on
# its stack for the deepest layouts; the renderer's OpenGL calls are the script's WebGL.
function(page_module name)
    cmake_parse_arguments(ARG "" "" "LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS} web/page_input.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${page} SUFFIX .wasm)
    target_link_options(${name} PRIVATE -mexec-model=reactor -Wl,-z,stack-size=8388608 -Wl,--strip-debug
        -Wl,--allow-undefined-file=${CMAKE_CURRENT_SOURCE_DIR}/web/page/gl.imports)
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/page/gl.imports)
    # The page's loading bar counts the module's bytes against its size, which a packed answer does not tell.
    add_custom_command(TARGET ${name} POST_BUILD COMMAND ${CMAKE_COMMAND} -DMODULE=$<TARGET_FILE:${name}>
        -P ${CMAKE_CURRENT_SOURCE_DIR}/web/page/module_size.cmake VERBATIM)
endfunction()

page_module(stackmoor web/main.cpp LIBRARIES app)

# The test page's: the game under the driver of tools/drive.
add_library(drive STATIC)
fill_target(drive OPTIMISE 1 FOLDERS ${PROJECT_SOURCE_DIR}/tools/drive PRECOMPILE ${MATH_HEADERS})
target_include_directories(drive PUBLIC ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(drive PUBLIC app PkgConfig::glesv2)
page_module(stackmoor-drive ${PROJECT_SOURCE_DIR}/tools/drive/web/main.cpp LIBRARIES drive)

file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/page/*.html
     ${CMAKE_CURRENT_SOURCE_DIR}/web/page/*.js ${CMAKE_CURRENT_SOURCE_DIR}/web/page/*.webmanifest)
foreach(file ${page_files})
    get_filename_component(name ${file} NAME)
    configure_file(${file} ${page}/${name} COPYONLY)
endforeach()
# The loading screen is the splash's own sky, without the pictures that only the bake can place in it.
file(READ ${PROJECT_SOURCE_DIR}/content/brand/splash.svg splash)
string(REGEX REPLACE "<image href=\"asset:[^>]*>" "" splash "${splash}")
file(WRITE ${page}/splash.svg "${splash}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/brand/splash.svg)

# Libraries' own sources, which are not held to the game's warnings.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/web/engine/audio/stb_vorbis.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/web/engine/render/stb_image_write.cpp
    TARGET_DIRECTORY engine PROPERTIES COMPILE_OPTIONS -w SKIP_PRECOMPILE_HEADERS ON)
