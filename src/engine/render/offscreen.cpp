#include "engine/render/offscreen.h"

#include <stb_image_write.h>

#include "engine/render/gl/gl.h"
#include "engine/render/headless_context.h"
#include "engine/render/scene_picture.h"

namespace Engine {

Color Screenshot::At(int x, int y) const {
    const uint8_t* pixel = &pixels.at((y * width + x) * 3);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
}

bool Screenshot::SavePng(const std::filesystem::path& file) const {
    return stbi_write_png(file.c_str(), width, height, 3, pixels.data(), width * 3) != 0;
}

struct Offscreen::Context {
    HeadlessContext context;
    Renderer renderer;
    Gl::Target target;
    Picture scene;
    glm::ivec2 size{0};
};

Offscreen::Offscreen() : _context(std::make_unique<Context>()) {}

Offscreen::~Offscreen() = default;

DrawStatistics Offscreen::Draw() {
    PictureScene(_context->scene);
    return Draw(_context->scene);
}

DrawStatistics Offscreen::Draw(const Picture& picture) {
    _context->size = picture.windowSize;
    _context->target.Begin({_context->size});
    const DrawStatistics statistics = _context->renderer.Draw(picture);
    glFinish();
    return statistics;
}

Screenshot Offscreen::Read() const {
    const int width = _context->size.x, height = _context->size.y;
    std::vector<uint8_t> rgba(width * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    Screenshot shot{width, height, std::vector<uint8_t>(width * height * 3)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::copy_n(&rgba[((height - 1 - y) * width + x) * 4], 3, &shot.pixels[(y * width + x) * 3]);
        }
    }
    return shot;
}

}  // namespace Engine
