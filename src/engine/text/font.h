// The game's typeface, and fallbacks for the letters it lacks. Lengths are in ems: 1 is the font size.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/content/texture.h"

namespace Engine::Font {

inline constexpr float kCapHeight = 0.73f;

// How far a glyph's distance field reaches to either side of its edge. No outline can be wider.
inline constexpr float kFieldReach = 0.2f;

struct GlyphId {
    uint16_t face = 0;
    uint16_t index = 0;
};

struct ShapedGlyph {
    GlyphId id;
    size_t character = 0;  // The first of the characters it shows.
    float advance = 0;
    Vec2 offset{0};
};

// A glyph's distance field: one half on its edge, more inside.
struct GlyphPicture {
    const Texture* page = nullptr;  // Null for a blank.
    Rect uv;                        // min is the top left corner.
    Rect bounds;                    // From the pen, on the baseline.
};

// Chooses and spaces the glyphs, from left to right. Nothing is rasterised.
std::vector<ShapedGlyph> Shape(std::u32string_view characters);

// Rasterised on first use and kept for the run.
const GlyphPicture& Picture(GlyphId glyph);

}  // namespace Engine::Font
