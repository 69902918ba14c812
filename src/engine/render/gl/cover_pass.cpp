/*
 * Renders the view's models unlit and turns a pixel read back into the model that covers it. Draw
 * collects them in one batch under flat colours, and the depth test leaves the nearest at each
 * pixel. CoverName undoes the packing of NameColor, so the two must change together.
 */
#include "engine/render/gl/cover_pass.h"

#include <fmt/format.h>

namespace Engine::Gl {
namespace {

constexpr float kOpaque = 0.5f;  // A model fading out is seen through from here on.

constexpr std::string_view kFlatVertexShader = R"(
uniform mat4 projection;
out vec4 color;
void main() {
    color = aColor;
    gl_Position = projection * vec4(aPosition, 1.0);
}
)";

constexpr std::string_view kFlatFragmentShader = R"(
in vec4 color;
out vec4 fragColor;
void main() {
    fragColor = color;
}
)";

// Eight bits go to each channel, the lowest in red: 300 becomes red 44, green 1, blue 0, and 44 +
// 256 gives 300 back.
Color NameColor(uint32_t name) {
    const auto part = [&](int shift) { return float(name >> shift & 0xFF) / 255.0f; };
    return {part(0), part(8), part(16), 1};
}

}  // namespace

CoverPass::CoverPass()
    : _flat(fmt::format("{}{}", ModelStream::kInputs, kFlatVertexShader), kFlatFragmentShader) {}

void CoverPass::Draw(const ModelView& view, const Stage& stage) {
    glViewport(stage.origin.x, stage.origin.y, stage.size.x, stage.size.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _flat.Use();
    _flat.Set("projection", view.projection);
    _batch.Begin(view.view, view.projection, stage.size.y);
    for (size_t i = 0; i < view.models.size(); ++i) {
        Model model = view.models[i];
        if (model.look.tint.a < kOpaque) continue;
        // Counting from one keeps 0 for the cleared background.
        model.look = {.paint = NameColor(uint32_t(i + 1))};
        _batch.Add(model);
    }
    _stream.Draw(_batch);
    glDisable(GL_DEPTH_TEST);
}

uint32_t CoverName(const uint8_t* rgba) {
    return rgba[0] | rgba[1] << 8 | rgba[2] << 16;
}

}  // namespace Engine::Gl
