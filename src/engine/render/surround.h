// The painting around the game in a window that is wider or taller than the game can be.
#pragma once

#include "engine/render/draw_list.h"

namespace Engine {

// Both rectangles are in pixels, y up.
void PaintSurround(DrawList& list, const Rect& window, const Rect& game);

}  // namespace Engine
