# The outside libraries. Each comes from a package in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(date REQUIRED)
find_package(meshoptimizer REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

foreach(module sdl2 SDL2_mixer egl glesv2 bullet freetype2 harfbuzz stb libcrypto libcurl libevent sqlite3 zlib
               libzstd librsvg-2.0 fluidsynth sndfile tinyxml2 x11)
    pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET ${module})
endforeach()
