#include "engine/window/display_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/base/log.h"
#include "engine/object/frame.h"

namespace Engine::DisplayWatch {
namespace {

bool windowGone = false;
bool displayLost = false;

#if defined(SDL_VIDEO_DRIVER_X11)

::Window watched = 0;
Display* watchedDisplay = nullptr;
XErrorHandler otherErrors = nullptr;

void LoseWindow() {
    if (!windowGone)
        Log::Warning("The window was destroyed from outside; the game ends as if it were closed.");
    windowGone = true;
    Frame::RequestQuit();
}

// Xlib's own handler ends the process. A frame in flight when the window went fails on the window (a bad
// window, or a bad drawable of the core or of GLX), and so does the teardown of what is left; other errors
// are someone else's.
int OnError(Display* display, XErrorEvent* error) {
    if (error->resourceid == watched || windowGone) {
        LoseWindow();
        return 0;
    }
    return otherErrors ? otherErrors(display, error) : 0;
}

int OnConnectionLost(Display*) {
    Log::Warning("The display went away; the game ends as if its window were closed.");
    displayLost = windowGone = true;
    Frame::RequestQuit();
    return 0;
}

// Returning, rather than ending the process, lets the game save and end as at a close.
void AfterConnectionLost(Display*, void*) {}

#endif

}  // namespace

void Watch(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watchedDisplay = info.info.x11.display;
    watched = info.info.x11.window;
    otherErrors = XSetErrorHandler(OnError);
    XSetIOErrorHandler(OnConnectionLost);
    XSetIOErrorExitHandler(info.info.x11.display, AfterConnectionLost, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
#else
    (void)window;
#endif
}

void Keep() {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!watched) return;
    const XErrorHandler previous = XSetErrorHandler(OnError);
    if (previous != OnError) otherErrors = previous;
#endif
}

void Settle() {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!watchedDisplay || displayLost) return;
    Keep();
    XSync(watchedDisplay, False);
#endif
}

void OnSystemEvent(const SDL_SysWMmsg& message) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message.subsystem != SDL_SYSWM_X11) return;
    const XEvent& event = message.msg.x11.event;
    if (event.type == DestroyNotify && event.xdestroywindow.window == watched) LoseWindow();
#else
    (void)message;
#endif
}

bool IsWindowGone() {
    return windowGone;
}

bool IsDisplayLost() {
    return displayLost;
}

}  // namespace Engine::DisplayWatch
