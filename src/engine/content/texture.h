// Pixels waiting to be drawn. The renderer uploads them on first use and again when the version changes.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

struct Texture {
    int width = 0;
    int height = 0;
    int channels = 4;             // 4: sRGB colour with premultiplied alpha. 1: distances, for glyphs.
    std::vector<uint8_t> pixels;  // Rows from the top.
    uint32_t version = 0;
};

}  // namespace Engine
