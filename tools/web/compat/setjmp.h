// setjmp and longjmp, which Debian's WASI libc of 2022 lacks, over WebAssembly's exceptions: a library built
// with
// "-mllvm -wasm-enable-sjlj" has the compiler turn them into calls of setjmp.c.
#pragma once

typedef struct {
    void* invocation;
    unsigned label;
    void* env;
    int value;
} jmp_buf[1];

#ifdef __cplusplus
extern "C" {
#endif

int setjmp(jmp_buf env) __attribute__((returns_twice));
_Noreturn void longjmp(jmp_buf env, int value);

#ifdef __cplusplus
}
#endif
