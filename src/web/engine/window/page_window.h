// The game in the page's canvas: the page's script calls Frame at each of the browser's animation frames, in
// place of the desktop window's loop, and hands on input as it comes (web/main.cpp).
#pragma once

#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace Engine {

class PageWindow {
public:
    // The script has made the canvas's WebGL 2 context current.
    PageWindow();

    // One frame at the browser's time, in seconds; none while the page is hidden, nor while the picture waits
    // for its pages. Answers whether it drew one.
    bool RunFrame(double now);
    void SetHidden(bool hidden);

private:
    void FollowSize();

    Renderer _renderer;
    Picture _picture;
    double _lastFrame = -1;
    bool _hidden = false;
    bool _isWaiting = false;  // For pictures' pages, with the game's frames.
};

}  // namespace Engine
