#include "engine/window/partial_present.h"

#include <string_view>

#include <EGL/egl.h>
#include <SDL.h>

namespace Engine {
namespace {

constexpr int kGlxScreen = 0x800C;  // GLX_SCREEN, as glXQueryContext names it.

template <class Function>
Function Find(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

}  // namespace

// SDL speaks GLX on X11 unless it was asked for EGL or the driver lacks OpenGL ES through GLX. Mesa's GLX
// then offers to copy a part of the back buffer to the window, which leaves the back buffer as it was.
PartialPresent::PartialPresent() {
#if defined(SDL_VIDEO_DRIVER_X11)
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11" || eglGetCurrentContext() != EGL_NO_CONTEXT) return;
    const auto currentContext = Find<void* (*)()>("glXGetCurrentContext");
    const auto currentDisplay = Find<void* (*)()>("glXGetCurrentDisplay");
    const auto currentDrawable = Find<unsigned long (*)()>("glXGetCurrentDrawable");
    const auto queryContext = Find<int (*)(void*, void*, int, int*)>("glXQueryContext");
    const auto extensions = Find<const char* (*)(void*, int)>("glXQueryExtensionsString");
    if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !extensions) return;
    void* context = currentContext();
    void* display = currentDisplay();
    int screen = 0;
    if (!context || !display || queryContext(display, context, kGlxScreen, &screen) != 0) return;
    const char* offered = extensions(display, screen);
    if (!offered || std::string_view(offered).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
        return;
    _copy = Find<CopySubBuffer>("glXCopySubBufferMESA");
    _display = display;
    _drawable = currentDrawable();
#endif
}

void PartialPresent::Show(std::span<const PixelBox> boxes) const {
    for (const PixelBox& box : boxes) {
        const glm::ivec2 size = box.max - box.min;
        _copy(_display, _drawable, box.min.x, box.min.y, size.x, size.y);
    }
}

}  // namespace Engine
