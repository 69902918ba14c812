// Turns a glyph's outline into a field of distances to its edge. FreeType's own generator takes over 4 ms a
// glyph, which is a hitch each time a screen opens; here each stroke visits only the pixels within reach.
#pragma once

#include <span>

#include "engine/base/math.h"
#include "engine/content/texture.h"

namespace Engine {

struct Stroke {
    Vec2 from;
    Vec2 to;
};

// The field holds the glyph's coverage on entry. The strokes are in its pixels, with y down.
void MakeDistanceField(Texture& field, std::span<const Stroke> outline, float reach);

}  // namespace Engine
