// The game's window and the loop that runs frames in it. One at a time.
#pragma once

#include <memory>
#include <string>

#include "engine/content/sprite.h"

namespace Engine {

class Window {
public:
    // Opens it and sizes the Screen. Throws, with a line fit to show, without a display or OpenGL ES 3.
    explicit Window(const std::string& title, Sprite icon = {});
    ~Window();

    // Runs and draws frames until the window is closed, the process is told to end (SIGINT, SIGTERM) or the
    // game asks to quit; the app is then paused, so that it saves. No frames run while it is minimised.
    void Run();

private:
    struct Parts;

    void Present();

    std::unique_ptr<Parts> _parts;
};

}  // namespace Engine
