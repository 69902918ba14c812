# The page in build-web/page: the game's module beside the page's own files. The content is the desktop build's,
# which tools/web/build.sh links in.
set(page ${PROJECT_BINARY_DIR}/page)
add_executable(stackmoor web/main.cpp)
target_link_libraries(stackmoor PRIVATE app)
set_target_properties(stackmoor PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${page} SUFFIX .wasm)
# A module that the page calls into, with room on its stack for the deepest layouts; the renderer's OpenGL calls
# are the page script's WebGL.
target_link_options(stackmoor PRIVATE -mexec-model=reactor -Wl,-z,stack-size=8388608 -Wl,--strip-debug
    -Wl,--allow-undefined-file=${CMAKE_CURRENT_SOURCE_DIR}/web/page/gl.imports)
set_property(TARGET stackmoor APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/page/gl.imports)

file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/page/*.html
     ${CMAKE_CURRENT_SOURCE_DIR}/web/page/*.js)
foreach(file ${page_files})
    get_filename_component(name ${file} NAME)
    configure_file(${file} ${page}/${name} COPYONLY)
endforeach()

# A library's own source, which is not held to the game's warnings.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/web/engine/audio/stb_vorbis.cpp
    TARGET_DIRECTORY engine PROPERTIES COMPILE_OPTIONS -w SKIP_PRECOMPILE_HEADERS ON)
