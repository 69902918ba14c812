// What the compiler's lowering of setjmp and longjmp calls: setjmp notes which call of which function it was,
// and longjmp throws to every function that has a setjmp until that call's own catches it.
#include <setjmp.h>
#include <stdint.h>
#include <stdlib.h>

struct Jump {
    void* invocation;
    uint32_t label;
    struct {
        void* env;
        int value;
    } thrown;
};

void __wasm_setjmp(void* env, uint32_t label, void* invocation) {
    struct Jump* jump = env;
    if (label == 0 || !invocation) abort();
    jump->invocation = invocation;
    jump->label = label;
}

uint32_t __wasm_setjmp_test(void* env, void* invocation) {
    const struct Jump* jump = env;
    return jump->invocation == invocation ? jump->label : 0;
}

void __wasm_longjmp(void* env, int value) {
    struct Jump* jump = env;
    jump->thrown.env = env;
    jump->thrown.value = value ? value : 1;
    __builtin_wasm_throw(1, &jump->thrown);  // The tag of C longjmps; 0 is C++ exceptions.
}
