/*
 * Renders pictures into a target of its own instead of a window, and copies the pixels back to
 * memory. Full draws go through Hand, which sizes and binds the target before the renderer runs;
 * DrawChanges binds the same target but may only patch what it already holds. Read and DrawCover
 * fetch what is bound with glReadPixels and turn the rows over, so a draw has to come before Read.
 */
#include "engine/render/offscreen.h"

#include <utility>

#include <stb_image_write.h>

#include "engine/render/gl/cover_pass.h"
#include "engine/render/gl/gl.h"
#include "engine/render/headless_context.h"
#include "engine/render/scene_picture.h"

namespace Engine {

// Three bytes a pixel, rows without padding: in a picture 10 wide, (2, 1) starts at byte (10 + 2)
// * 3 = 36.
Color Screenshot::At(int x, int y) const {
    const uint8_t* pixel = &pixels.at((y * width + x) * 3);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
}

bool Screenshot::SavePng(const std::filesystem::path& file) const {
    return stbi_write_png(file.c_str(), width, height, 3, pixels.data(), width * 3) != 0;
}

struct Offscreen::Context {
    // Declared first, so it is made before the members that use OpenGL and destroyed after them.
    HeadlessContext context;
    Renderer renderer;
    Gl::Target target;
    Gl::Target coverTarget;
    std::optional<Gl::CoverPass> cover;  // Made when first asked for.
    Picture scene;
    glm::ivec2 size{0};
    bool holdsChanges = false;  // The target holds what DrawChanges made, which it then only patches.
};

Offscreen::Offscreen() : _context(std::make_unique<Context>()) {}

// Defined here because unique_ptr needs the whole of Context to delete it, and the header only
// declares it.
Offscreen::~Offscreen() = default;

DrawStatistics Offscreen::Draw() {
    const DrawStatistics statistics = Issue();
    Finish();
    return statistics;
}

DrawStatistics Offscreen::Draw(const Picture& picture) {
    const DrawStatistics statistics = Hand(picture);
    Finish();
    return statistics;
}

DrawStatistics Offscreen::Issue() {
    PictureScene(_context->scene);
    return Hand(_context->scene);
}

DrawStatistics Offscreen::Hand(const Picture& picture) {
    _context->size = picture.windowSize;
    _context->target.Begin({_context->size});
    const DrawStatistics statistics = _context->renderer.Draw(picture);
    // A full draw replaces what DrawChanges left, so the next DrawChanges must not build on it.
    _context->holdsChanges = false;
    return statistics;
}

void Offscreen::Finish() {
    glFinish();
}

std::optional<DrawStatistics> Offscreen::DrawChanges() {
    PictureScene(_context->scene);
    return DrawChanges(_context->scene);
}

std::optional<DrawStatistics> Offscreen::DrawChanges(const Picture& picture) {
    _context->size = picture.windowSize;
    _context->target.Begin({_context->size});
    // The exchange passes on the old flag and sets it: false on the first call after a full draw,
    // true on those that follow.
    const std::optional<DrawStatistics> statistics =
        _context->renderer.DrawChanges(picture, std::exchange(_context->holdsChanges, true));
    glFinish();
    return statistics;
}

PictureMotion Offscreen::LastMotion() const {
    return _context->renderer.LastMotion();
}

Screenshot Offscreen::Read() const {
    const int width = _context->size.x, height = _context->size.y;
    std::vector<uint8_t> rgba(width * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    Screenshot shot{width, height, std::vector<uint8_t>(width * height * 3)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // OpenGL gives the bottom row first: with a height of 4, row 0 of the shot comes from
            // row 3. Alpha is dropped.
            std::copy_n(&rgba[((height - 1 - y) * width + x) * 4], 3, &shot.pixels[(y * width + x) * 3]);
        }
    }
    return shot;
}

ModelCover Offscreen::DrawCover(const Picture& picture) {
    const glm::ivec2 size = picture.windowSize;
    Context& context = *_context;
    if (!context.cover) context.cover.emplace();
    context.coverTarget.Begin({.size = size, .depth = true});
    context.cover->Draw(picture.world.solids, picture.stage);
    std::vector<uint8_t> rgba(size.x * size.y * 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // Binds the picture's target again, at its own size, so that a later Read doesn't get the
    // cover's pixels.
    context.target.Begin({context.size});
    ModelCover cover{size.x, size.y, std::vector<uint32_t>(size.x * size.y)};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            cover.names[y * size.x + x] = Gl::CoverName(&rgba[((size.y - 1 - y) * size.x + x) * 4]);
    }
    return cover;
}

}  // namespace Engine
