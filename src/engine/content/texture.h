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
    std::vector<uint8_t> pixels;  // Rows from the top; empty while a page of pictures is not read.
    uint32_t version = 0;         // Goes up whenever the pixels change.
};

// A page of pictures is read from the content only when a driver needs its pixels, and a driver that holds a
// copy lets the game's own go: on a software driver that halves what pictures cost. A page of glyphs keeps
// its pixels.
void LetGoOfPixels(const Texture& texture);
// Its pixels, read from the content if they are not in memory: for a driver that has none (as in a new
// context) and for the window's icon.
std::span<const uint8_t> PixelsOf(const Texture& texture);

}  // namespace Engine
