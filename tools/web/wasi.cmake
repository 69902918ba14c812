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
if(NOT "$ENV{STACKMOOR_WEB_RUNTIME}" STREQUAL "")
    set(STACKMOOR_WEB_RUNTIME $ENV{STACKMOOR_WEB_RUNTIME})  # A library's build, inside the script.
elseif(EXISTS ${CMAKE_BINARY_DIR}/third_party.cmake)
    include(${CMAKE_BINARY_DIR}/third_party.cmake)  # The game's, which the script's list sets up.
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES STACKMOOR_WEB_RUNTIME)
if(STACKMOOR_WEB_RUNTIME)
    set(web_cxx_includes "-nostdinc++ -isystem ${STACKMOOR_WEB_RUNTIME}/include/c++/v1")
    set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld -nostdlib++ -L${STACKMOOR_WEB_RUNTIME}/lib -lc++ -lsetjmp -lwasi-emulated-getpid")
endif()
string(APPEND CMAKE_C_FLAGS_INIT " ${web_flags} ${web_c_includes}")
string(APPEND CMAKE_CXX_FLAGS_INIT " ${web_flags} ${web_cxx_includes} ${web_c_includes}")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
