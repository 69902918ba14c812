# The outside libraries of the web page: those that tools/web/third_party.sh built from Debian's sources, and the
# header-only ones from the same Debian packages as the desktop's. Each gets the name that the desktop's
# libraries.cmake gives it, so the layers link them alike.

include(${PROJECT_BINARY_DIR}/third_party.cmake)

# The C++ runtime comes before the C library's headers, and in place of the compiler's own.
include_directories(BEFORE SYSTEM ${STACKMOOR_WEB_RUNTIME}/include/c++/v1)
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-nostdinc++>)
add_link_options(-fuse-ld=lld -nostdlib++ -L${STACKMOOR_WEB_RUNTIME}/lib -lc++ -lsetjmp -lwasi-emulated-getpid)

# web_library(<target> <folder> <library>...): an imported library from a folder of the script's.
function(web_library target folder)
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    target_include_directories(${target} SYSTEM INTERFACE ${folder}/include)
    foreach(library ${ARGN})
        target_link_libraries(${target} INTERFACE ${folder}/lib/lib${library}.a)
    endforeach()
endfunction()

web_library(fmt::fmt ${STACKMOOR_WEB_FMT} fmt)
web_library(PkgConfig::zlib ${STACKMOOR_WEB_ZLIB} z)
web_library(PkgConfig::libzstd ${STACKMOOR_WEB_ZSTD} zstd)
web_library(PkgConfig::sqlite3 ${STACKMOOR_WEB_SQLITE3} sqlite3)
web_library(PkgConfig::tinyxml2 ${STACKMOOR_WEB_TINYXML2} tinyxml2)
web_library(PkgConfig::libcrypto ${STACKMOOR_WEB_OPENSSL} crypto)
web_library(PkgConfig::freetype2 ${STACKMOOR_WEB_FREETYPE} freetype)
target_include_directories(PkgConfig::freetype2 SYSTEM INTERFACE ${STACKMOOR_WEB_FREETYPE}/include/freetype2)
web_library(PkgConfig::harfbuzz ${STACKMOOR_WEB_HARFBUZZ} harfbuzz)
target_include_directories(PkgConfig::harfbuzz SYSTEM INTERFACE ${STACKMOOR_WEB_HARFBUZZ}/include/harfbuzz)
web_library(PkgConfig::bullet ${STACKMOOR_WEB_BULLET} BulletDynamics BulletCollision LinearMath)
target_include_directories(PkgConfig::bullet SYSTEM INTERFACE ${STACKMOOR_WEB_BULLET}/include/bullet)

# The header-only packages install beside every other header of the system, which a wasm build must not see, so
# their folders are linked one by one into a folder of the build.
set(web_headers ${PROJECT_BINARY_DIR}/headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(folder glm nlohmann date stb GLES3 GLES2 KHR)
    file(CREATE_LINK /usr/include/${folder} ${web_headers}/${folder} SYMBOLIC)
endforeach()
foreach(target glm::glm nlohmann_json::nlohmann_json date::date PkgConfig::stb PkgConfig::glesv2)
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    target_include_directories(${target} SYSTEM INTERFACE ${web_headers})
endforeach()
target_include_directories(PkgConfig::stb SYSTEM INTERFACE ${web_headers}/stb)
target_compile_definitions(date::date INTERFACE ONLY_C_LOCALE=1)

# The desktop's window, sound, network and server libraries: the page leaves out the files that use them.
foreach(target PkgConfig::sdl2 PkgConfig::SDL2_mixer PkgConfig::egl PkgConfig::x11 PkgConfig::libcurl
               PkgConfig::libevent Threads::Threads CLI11::CLI11)
    add_library(${target} INTERFACE IMPORTED GLOBAL)
endforeach()
