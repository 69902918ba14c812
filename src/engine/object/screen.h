// The window in pixels (from the top left, y down) and the canvas in it (from the centre, y up). The canvas
// is at least 1080x1920 and grows one way, from 3:4 to 9:21; what is left of the window is the surround.
#pragma once

#include "engine/async/event.h"
#include "engine/base/math.h"

namespace Engine {

inline constexpr Vec2 kReferenceCanvas{1080, 1920};
// Canvas units in one world unit: the reference canvas is ten of them high.
inline constexpr float kWorldUnit = 192;

class Screen {
public:
    static inline Event<> OnResized;

    // Pixels to a point: 1 but on a dense display, such as a phone's.
    static void Resize(Vec2 pixels, float pixelsPerPoint = 1);
    static Vec2 Size() { return _size; }
    static float PixelsPerPoint() { return _pixelsPerPoint; }
    static Rect Viewport() { return _viewport; }  // The pixels that show the game.

    static float PixelsPerUnit();
    static Vec2 CanvasSize() { return _viewport.Size() / PixelsPerUnit(); }
    static Vec2 ToCanvas(Vec2 pixel);
    static Vec2 ToPixels(Vec2 canvasPoint);
    static Rect ToPixels(const Rect& canvasRect);

private:
    static inline Vec2 _size{540, 960};
    static inline Rect _viewport{{0, 0}, {540, 960}};
    static inline float _pixelsPerPoint = 1;
};

}  // namespace Engine
