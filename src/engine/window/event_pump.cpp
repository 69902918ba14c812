/*
 * Drains SDL's event queue once per Pump and passes it on as engine input and frame state. Text
 * input is matched to the engine's typing state before the queue is read, and the window's size is
 * read after it. Pointer places are scaled from window points to pixels, and the last one is kept
 * because the wheel is reported there. What was exposed or touched adds up over pumps until it is
 * taken.
 */
#include "engine/window/event_pump.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/object/frame.h"
#include "engine/object/screen.h"
#include "engine/window/display_watch.h"

namespace Engine {
namespace {

Key KeyFor(SDL_Keycode code) {
    // Relies on Key listing its letters in alphabetical order without gaps, as SDL does: SDLK_c
    // becomes Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE:
        // Android's back button arrives as this key.
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return Key::None;
    }
}

void PushKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyFor(event.keysym.sym);
    // A held key repeats only while typing, so Backspace goes on deleting but a shortcut fires
    // once.
    if (key == Key::None || (event.repeat && !Input::IsTyping())) return;
    Input::PushKey(key, event.keysym.mod & (KMOD_CTRL | KMOD_GUI), event.keysym.mod & KMOD_SHIFT);
}

bool IsInput(uint32_t type) {
    switch (type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_KEYDOWN:
        // A release counts as a touch although OnEvent pushes nothing for it.
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return true;
        default: return false;
    }
}

}  // namespace

EventPump::EventPump(SDL_Window* window) : _window(window) {
    // Sets the scale and the screen's size before the first Pump.
    FollowSize();
}

void EventPump::Pump() {
    FollowTyping();
    _now = SDL_GetTicks64() / 1000.0;
    for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
    // Only after the queue is empty: what the next pump fetches happened after this one. A press
    // fetched at 1.0 s and a release fetched at 1.2 s are both stamped 1.0.
    _earliest = _now;
    // While minimised, the screen keeps its last size.
    if (!_minimised) FollowSize();
}

void EventPump::FollowSize() {
    glm::ivec2 points, pixels;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    // At least 1 point, against a division by zero. A window 800 points and 1600 pixels wide gives
    // 2, so a press at x 100 lands on pixel 200.
    _pixelsPerPoint = Vec2(pixels) / Vec2(glm::max(points, 1));
    Screen::Resize(pixels, _pixelsPerPoint.y);
}

void EventPump::FollowTyping() {
    // SDL is called only when the two disagree, not at each pump.
    if (Input::IsTyping() == bool(SDL_IsTextInputActive())) return;
    Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
}

// SDL stamps an event when we fetch it, so all we know is that it happened since the last pump. A press gets
// the latest such time and what follows it the earliest: a slow frame never turns a tap into a hold.
// The first finger on a touch screen arrives as the left button.
void EventPump::OnEvent(const SDL_Event& event) {
    _touched = _touched || IsInput(event.type);
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons push nothing, yet they have already counted as a touch.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            _pointer = Vec2(event.button.x, event.button.y) * _pixelsPerPoint;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                // Moves and releases later in this pump must not be stamped earlier than the
                // press.
                _earliest = _now;
                Input::PushPointerDown(_pointer, _earliest);
            } else {
                Input::PushPointerUp(_pointer, _earliest);
            }
            break;
        case SDL_MOUSEMOTION:
            _pointer = Vec2(event.motion.x, event.motion.y) * _pixelsPerPoint;
            Input::PushPointerMove(_pointer, _earliest);
            break;
        case SDL_MOUSEWHEEL: Input::PushWheel(_pointer, {event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN: PushKey(event.key); break;
        case SDL_TEXTINPUT: Input::PushText(event.text.text); break;
        case SDL_WINDOWEVENT: OnWindowEvent(event.window.event); break;
        case SDL_APP_WILLENTERBACKGROUND: SetMinimised(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetMinimised(false); break;
        case SDL_QUIT: Frame::RequestQuit(); break;  // SDL makes one of SIGINT and SIGTERM too.
        case SDL_SYSWMEVENT: DisplayWatch::OnSystemEvent(*event.syswm.msg); break;
    }
}

void EventPump::OnWindowEvent(int what) {
    switch (what) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Frame::SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The finger or button may be lifted where this window does not hear it, so the press
            // is given up now.
            Input::CancelPointer();
            Frame::SetFocused(false);
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: SetMinimised(false); break;
        case SDL_WINDOWEVENT_EXPOSED: _exposed = true; break;
    }
}

// Hidden and in the background count as minimised too: each pauses the frames and drops a press
// under way.
void EventPump::SetMinimised(bool minimised) {
    _minimised = minimised;
    if (minimised) Input::CancelPointer();
    Frame::SetPaused(minimised);
}

}  // namespace Engine
