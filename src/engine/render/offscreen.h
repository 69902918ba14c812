// Draws the game with no window and no display, for the driver, tests and benchmarks.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/renderer.h"

namespace Engine {

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // Red, green and blue; rows from the top.

    Color At(int x, int y) const;
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
};

// One at a time.
class Offscreen {
public:
    // Throws, with a line fit to show, when there is no OpenGL ES 3.
    Offscreen();
    ~Offscreen();

    // Draws the live scene at the size of the Screen, and waits until the driver has finished.
    DrawStatistics Draw();
    DrawStatistics Draw(const Picture& picture);
    // As a window draws: only what changed since the last picture drawn so, and nothing when nothing changed.
    std::optional<DrawStatistics> DrawChanges();
    std::optional<DrawStatistics> DrawChanges(const Picture& picture);

    // What was last drawn.
    Screenshot Read() const;

private:
    struct Context;

    std::unique_ptr<Context> _context;
};

}  // namespace Engine
