#include "web/engine/window/page_window.h"

#include "engine/base/log.h"
#include "engine/content/arrival.h"
#include "engine/input/input.h"
#include "engine/object/frame.h"
#include "engine/object/screen.h"
#include "engine/render/scene_picture.h"
#include "web/engine/page/page.h"

namespace Engine {

PageWindow::PageWindow() {
    FollowSize();
}

// As the desktop's window does: a frame at every tick of the browser's while anything is touched or changes
// fast, at every other once calm, and only what changed is drawn. When nothing changed the canvas is left
// alone, so that the browser has nothing to show again either.
bool PageWindow::RunFrame(double now) {
    if (_hidden) return false;
    FollowSize();
    if (!_pacing.IsDue(Web::TakeTouched())) return false;
    // Nothing is drawn without its pictures: the last picture stays up until the pages on their way are here,
    // and the game waits with it, as at a loading screen, so that nothing happens that the player cannot see.
    if (!_isWaiting) {
        const double seconds = _lastFrame < 0 ? 1.0 / Frame::targetRate : now - _lastFrame;
        Frame::Run(static_cast<float>(seconds));
        Web::FollowTyping();
    }
    _lastFrame = now;
    Log::Guarded("Drawing", [&] { PictureScene(_picture); });
    _isWaiting = Arrival::TakeWaited();
    if (_isWaiting) {
        _lastFrame = -1;
        return false;
    }
    // The canvas keeps what it showed (preserveDrawingBuffer), but a canvas of a new size starts blank.
    const bool whole = _picture.windowSize != _shownSize;
    const bool drawn = _renderer.DrawChanges(_picture, !whole).has_value();
    _pacing.Shown(drawn ? _renderer.LastMotion() : PictureMotion{});
    if (drawn) _shownSize = _picture.windowSize;
    return drawn;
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
    const float density = page_pixels_per_point();
    if (pixels != Screen::Size() || density != Screen::PixelsPerPoint()) Screen::Resize(pixels, density);
}

}  // namespace Engine
