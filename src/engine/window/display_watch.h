// What the display can do to the window behind the game's back: destroy it, or go away altogether. Either
// ends the game as a close does, so that it saves and ends with success, and nothing is drawn into a window
// that is no longer there. Only an X11 display can do this; elsewhere the window is never gone.
#pragma once

struct SDL_Window;
struct SDL_SysWMmsg;

namespace Engine::DisplayWatch {

void Watch(SDL_Window* window);
// Puts the watch's error handler back where a library has set its own in its place since.
void Keep();
// Hears the errors that tearing the window down has caused while the watch still hears them: SDL gives the
// display's errors back to Xlib's own handler, which ends the process, before it closes the display.
void Settle();
void OnSystemEvent(const SDL_SysWMmsg& message);

bool IsWindowGone();
bool IsDisplayLost();  // Then nothing of the window may be touched again, not even to tear it down.

}  // namespace Engine::DisplayWatch
