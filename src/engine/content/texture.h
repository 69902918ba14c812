// Pixels waiting to be drawn. The renderer uploads them on first use and again when the version changes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

struct Texture {
    int width = 0;
    int height = 0;
    int channels = 4;             // 4: sRGB colour with premultiplied alpha. 1: distances, for glyphs.
    std::vector<uint8_t> pixels;  // Rows from the top; empty once let go.
    uint32_t version = 0;         // Goes up whenever the pixels change.
};

// A driver that holds a copy of a texture's pixels lets the game's own go, when they can be read again from
// the content: a page of pictures, not a page of glyphs. On a software driver that halves what pictures cost.
void LetGoOfPixels(const Texture& texture);
// Its pixels, read again if they were let go: for a driver that has none (a new context) and for the window's
// icon.
std::span<const uint8_t> PixelsOf(const Texture& texture);

}  // namespace Engine
