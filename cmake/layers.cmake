# Targets are made from folders, so adding a file never means editing a list.

# The third-party headers that nearly every file reads.
set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>)
set(MATH_HEADERS <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

set(GAME_FOLDERS core services level boosters economy meta events social)

# The files that speak to the desktop's own libraries (SDL, curl, EGL, libevent's server) or count on its files
# being there. The page leaves them out, and each layer takes in its folder of src/web in their place.
set(DESKTOP_FILES
    engine/window/window\\.cpp engine/window/event_pump\\.cpp engine/window/display_watch\\.cpp
    engine/window/partial_present\\.cpp engine/content/arrival\\.cpp engine/audio/voice\\.cpp
    engine/render/headless_context\\.cpp
    platform/device/system\\.cpp platform/storage/device_folders\\.cpp platform/http/curl_transfer\\.cpp
    platform/http/http_transport\\.cpp backend/http_server\\.cpp backend/http/.*\\.cpp backend/base/fetched_keys\\.cpp
    backend/main\\.cpp)
list(TRANSFORM DESKTOP_FILES PREPEND "/src/")
list(JOIN DESKTOP_FILES "$|" DESKTOP_FILES)

# fill_target(<target> OPTIMISE <level> FOLDERS <folder>... [PRECOMPILE <header>...])
# Gives the target every .cpp below the folders. A library leaves out main.cpp, which is its program's.
function(fill_target target)
    cmake_parse_arguments(ARG "" "OPTIMISE" "FOLDERS;PRECOMPILE" ${ARGN})
    if(STACKMOOR_WEB)
        list(TRANSFORM ARG_FOLDERS PREPEND "web/" OUTPUT_VARIABLE web_folders)
        list(APPEND ARG_FOLDERS ${web_folders})
    endif()
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(STACKMOOR_WEB)
        list(FILTER sources EXCLUDE REGEX "(${DESKTOP_FILES}$)")
    endif()
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    endif()
    if(NOT sources)
        file(CONFIGURE OUTPUT empty.cpp CONTENT "")
        set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE ${COMMON_HEADERS} ${ARG_PRECOMPILE})
    if(NOT STACKMOOR_DEBUG)
        target_compile_options(${target} PRIVATE -O${ARG_OPTIMISE})
    endif()
endfunction()

# add_layer(<name> ...): a library filled as above, whose headers are included by their path from the folder
# of the calling CMakeLists.txt.
function(add_layer name)
    add_library(${name} STATIC)
    fill_target(${name} ${ARGN})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# Includes point down; one that does not fails the build.
add_custom_target(check-includes ALL
    COMMAND ${PROJECT_SOURCE_DIR}/tools/check_includes.sh
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

# A callback that is kept for later may not capture what it can outlive; one that does fails the build.
add_custom_target(check-callbacks ALL
    COMMAND ${PROJECT_SOURCE_DIR}/tools/check_callbacks.sh
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
