// Shows only the boxes of the window that changed, where the display can: a software driver then hands the
// display a few small boxes a frame instead of the whole window. Elsewhere the window swaps whole.
#pragma once

#include <span>

#include "engine/render/picture_changes.h"

namespace Engine {

class PartialPresent {
public:
    // For the window whose context is current.
    PartialPresent();

    // Whether Show can be used at all: on X11 with GLX, where the driver copies part of the back buffer to
    // the front and leaves the back buffer as it is.
    bool IsOffered() const { return _copy != nullptr; }
    // These boxes of the back buffer, in pixels from the bottom left, become what the window shows there.
    void Show(std::span<const PixelBox> boxes) const;

private:
    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                   int height);

    CopySubBuffer _copy = nullptr;
    void* _display = nullptr;
    unsigned long _drawable = 0;
};

}  // namespace Engine
