// The game in the page's canvas: the page's script calls Frame at each of the browser's animation frames, in
// place of the desktop window's loop, and hands on input as it comes (web/main.cpp).
#pragma once

#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/window/frame_pacing.h"

namespace Engine {

class PageWindow {
public:
    // The script has made the canvas's WebGL 2 context current.
    PageWindow();

    // A tick of the browser's frames, at its time in seconds. A frame runs when it is due (none while the
    // page is hidden, nor while the picture waits for its pages). Answers whether it drew anything.
    bool RunFrame(double now);
    void SetHidden(bool hidden);

private:
    void FollowSize();

    Renderer _renderer;
    FramePacing _pacing;
    Picture _picture;
    glm::ivec2 _shownSize{0};  // Of the canvas, when it was last drawn whole.
    double _lastFrame = -1;
    bool _hidden = false;
    bool _isWaiting = false;  // For pictures' pages, with the game's frames.
};

}  // namespace Engine
