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

struct ModelCover {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> names;

    uint32_t At(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : names[y * width + x];
    }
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
    // The two halves of Draw: handing the driver the live scene's picture, and waiting until it is drawn.
    DrawStatistics Issue();
    void Finish();
    // As a window draws: only what changed since the last picture drawn so, and nothing when nothing changed.
    std::optional<DrawStatistics> DrawChanges();
    std::optional<DrawStatistics> DrawChanges(const Picture& picture);
    // How the last picture drawn so changed.
    PictureMotion LastMotion() const;

    // What was last drawn.
    Screenshot Read() const;

    // Which of the picture's world models covers each pixel of the window, as they are drawn there: its place
    // in the list plus one, or 0 for none. Rows from the top. Leaves what Read gives as it was.
    ModelCover DrawCover(const Picture& picture);

private:
    struct Context;

    DrawStatistics Hand(const Picture& picture);

    std::unique_ptr<Context> _context;
};

}  // namespace Engine
