/*
 * Makes an OpenGL ES 3 context current through EGL without any surface, so drawing has to go to
 * framebuffers of the program's own. The constructor either leaves the context current or throws.
 */
#include "engine/render/headless_context.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace Engine {

struct HeadlessContext::Parts {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLContext context = EGL_NO_CONTEXT;
};

HeadlessContext::HeadlessContext() : _parts(std::make_unique<Parts>()) {
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(_parts->display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        _parts->context = eglCreateContext(_parts->display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    }
    // A failed creation also leaves EGL_NO_CONTEXT, so this test covers every step before it.
    if (!_parts->context ||
        !eglMakeCurrent(_parts->display, EGL_NO_SURFACE, EGL_NO_SURFACE, _parts->context)) {
        throw std::runtime_error("Drawing without a window needs OpenGL ES 3.0 through Mesa's EGL.");
    }
}

// The display stays initialised: ending it unloads the driver, whose leftovers then read as our leaks.
HeadlessContext::~HeadlessContext() {
    // EGL puts off destroying a context that is still current, so it is released first.
    eglMakeCurrent(_parts->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_parts->display, _parts->context);
}

}  // namespace Engine
