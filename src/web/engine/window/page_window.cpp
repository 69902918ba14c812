#include "web/engine/window/page_window.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/object/frame.h"
#include "engine/object/screen.h"
#include "engine/render/scene_picture.h"
#include "web/engine/page/page.h"

namespace Engine {

PageWindow::PageWindow() {
    FollowSize();
}

void PageWindow::RunFrame(double now) {
    if (_hidden) return;
    FollowSize();
    const double seconds = _lastFrame < 0 ? 1.0 / Frame::targetRate : now - _lastFrame;
    _lastFrame = now;
    Frame::Run(static_cast<float>(seconds));
    Web::FollowTyping();
    Log::Guarded("Drawing", [&] { PictureScene(_picture); });
    _renderer.Draw(_picture);
}

// A hidden page is an app gone to the background: it pauses, which saves, and runs no frames until it is
// back.
void PageWindow::SetHidden(bool hidden) {
    if (hidden == _hidden) return;
    _hidden = hidden;
    if (hidden) Input::CancelPointer();
    Frame::SetFocused(!hidden);
    Frame::SetPaused(hidden);
    _lastFrame = -1;
}

void PageWindow::FollowSize() {
    const Vec2 pixels(page_canvas_width(), page_canvas_height());
    if (pixels != Screen::Size()) Screen::Resize(pixels);
}

}  // namespace Engine
