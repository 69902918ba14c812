/*
 * Fits the game's viewport into the window and converts between window pixels and canvas units,
 * all from the size that Resize last stored.
 */
#include "engine/object/screen.h"

namespace Engine {
namespace {

constexpr float kWidestAspect = 3.0f / 4;
constexpr float kNarrowestAspect = 9.0f / 21;
constexpr Vec2 kFlipY{1, -1};

}  // namespace

void Screen::Resize(Vec2 pixels, float pixelsPerPoint) {
    pixels = glm::max(pixels, Vec2(1));
    _pixelsPerPoint = pixelsPerPoint;
    if (pixels == _size) return;
    // A 1920x1080 window is too wide: its height allows 810 pixels across, so 810x1080 is shown
    // from (555, 0).
    const Vec2 shown =
        glm::min(pixels, glm::ceil(Vec2(pixels.y * kWidestAspect, pixels.x / kNarrowestAspect)));
    const Vec2 corner = glm::floor((pixels - shown) / 2.0f);
    _size = pixels;
    _viewport = {corner, corner + shown};
    OnResized();
}

float Screen::PixelsPerUnit() {
    const Vec2 ratio = _viewport.Size() / kReferenceCanvas;
    // The smaller ratio keeps the whole reference canvas in view: 810x1080 gives min(0.75,
    // 0.5625).
    return std::min(ratio.x, ratio.y);
}

Vec2 Screen::ToCanvas(Vec2 pixel) {
    return (pixel - _viewport.Centre()) * kFlipY / PixelsPerUnit();
}

Vec2 Screen::ToPixels(Vec2 canvasPoint) {
    return _viewport.Centre() + canvasPoint * kFlipY * PixelsPerUnit();
}

Rect Screen::ToPixels(const Rect& canvasRect) {
    // Flipping the corners would swap top and bottom, so only the centre is flipped.
    return Rect::Around(ToPixels(canvasRect.Centre()), canvasRect.Size() * PixelsPerUnit());
}

}  // namespace Engine
