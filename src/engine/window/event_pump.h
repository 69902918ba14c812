// Hands what happens to the window on to the engine: input, size, focus, pause and the wish to quit.
#pragma once

#include <utility>

#include "engine/base/math.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

class EventPump {
public:
    explicit EventPump(SDL_Window* window);

    void Pump();
    bool IsMinimised() const { return _minimised; }
    // Whether the window lost what it showed since last asked, as when it was covered.
    bool TakeExposed() { return std::exchange(_exposed, false); }
    // Whether any input came since last asked: the pointer, the wheel or the keyboard.
    bool TakeTouched() { return std::exchange(_touched, false); }

private:
    void FollowSize();
    void FollowTyping();
    void OnEvent(const SDL_Event& event);
    void OnWindowEvent(int what);
    void SetMinimised(bool minimised);

    SDL_Window* _window;
    Vec2 _pixelsPerPoint{1};
    Vec2 _pointer{0};
    double _now = 0;
    double _earliest = 0;  // No event that is still to come can have happened before this.
    bool _minimised = false;
    bool _exposed = false;
    bool _touched = false;
};

}  // namespace Engine
