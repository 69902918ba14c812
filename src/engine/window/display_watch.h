// What the display can do to the window behind the game's back: destroy it, or go away altogether. Either
// ends the game as a close does, so that it saves and ends with success, and nothing is drawn into a window
// that is no longer there. Only an X11 display can do this; elsewhere the window is never gone.
#pragma once

struct SDL_Window;
struct SDL_SysWMmsg;

namespace Engine::DisplayWatch {

void Watch(SDL_Window* window);
void OnSystemEvent(const SDL_SysWMmsg& message);

bool IsWindowGone();
bool IsDisplayLost();  // Then nothing of the window may be touched again, not even to tear it down.

}  // namespace Engine::DisplayWatch
