# Compiles for the web page: WebAssembly over Debian's WASI libc, with the C++ runtime that
# tools/web/third_party.sh builds (exceptions and std::filesystem, which Debian's own wasm32 runtime leaves out).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_AR llvm-ar-19)
set(CMAKE_RANLIB llvm-ranlib-19)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)

# Only the WASI library's headers, after the few declarations it lacks, and for C++ the runtime's before them:
# never the system's own headers beside them.
set(web_flags "-fwasm-exceptions -mbulk-memory -mnontrapping-fptoint -nostdlibinc")
set(web_c_includes "-isystem ${CMAKE_CURRENT_LIST_DIR}/compat -isystem /usr/include/wasm32-wasi")
# A library's build inside tools/web/third_party.sh names the runtime here; the game's build takes it from the
# script's list in cmake/web_libraries.cmake, since flags set here stay in the cache when the runtime changes.
if(NOT "$ENV{STACKMOOR_WEB_RUNTIME}" STREQUAL "")
    set(web_runtime $ENV{STACKMOOR_WEB_RUNTIME})
    set(web_cxx_includes "-nostdinc++ -isystem ${web_runtime}/include/c++/v1")
    set(CMAKE_EXE_LINKER_FLAGS_INIT
        "-fuse-ld=lld -nostdlib++ -L${web_runtime}/lib -lc++ -lsetjmp -lwasi-emulated-getpid")
endif()
string(APPEND CMAKE_C_FLAGS_INIT " ${web_flags} ${web_c_includes}")
string(APPEND CMAKE_CXX_FLAGS_INIT " ${web_flags} ${web_cxx_includes} ${web_c_includes}")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
