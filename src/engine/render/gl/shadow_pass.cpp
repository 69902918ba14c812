/*
 * Slides a view's casters along the light onto the floor, draws them into a sharp map and blurs
 * that into the one that BindTexture gives. The matrix that places the casters is also returned,
 * so a point looked up through it lands where its shadow was drawn. Blending must be on when Draw
 * starts; Draw leaves both it and the scissor test on.
 */
#include "engine/render/gl/shadow_pass.h"

#include <fmt/format.h>

namespace Engine::Gl {
namespace {

constexpr int kMapHeight = 320;
// How far a shadow moves across the floor for each unit of height: to the right and down the screen. It is
// steeper than the key light, so that a toy's shadow stays by it even on top of a heap.
constexpr Vec2 kSlant{0.16f, -0.26f};

constexpr std::string_view kCastVertexShader = R"(
uniform mat4 fromView;
out vec2 value;
void main() {
    vec4 place = fromView * vec4(aPosition, 1);
    gl_Position = vec4(place.xy * 2.0 - place.w, 0, place.w);
    value = vec2(place.z, 1) * aColor.a;
})";

constexpr std::string_view kCastFragmentShader = R"(
in vec2 value;
out vec4 result;
void main() { result = vec4(value, 0, 0); })";

// Taps between texels, so that five of them weigh seventeen.
constexpr std::string_view kBlurShader = R"(
uniform sampler2D map;
uniform vec2 texel;
in vec2 uv;
out vec4 result;
void main() {
    vec2 a = texel * vec2(1.5, 0.5), b = texel * vec2(-0.5, 1.5);
    result = (texture(map, uv + a) + texture(map, uv - a) + texture(map, uv + b) + texture(map, uv - b) +
              texture(map, uv)) * 0.2;
})";

}  // namespace

Mat4 OntoFloor(const ModelView& view) {
    const Mat4 camera = glm::inverse(view.view);
    Vec3 slide = Vec3(camera[0]) * kSlant.x + Vec3(camera[1]) * kSlant.y;
    // Each unit of height over the floor moves a point by one slide and down by one. With the
    // floor at 1, a point at height 3 moves by two slides and ends at height 1.
    slide.y = -1;
    Mat4 matrix(1);
    matrix[1] += Vec4(slide, 0);
    matrix[3] -= Vec4(slide * view.floor->height, 0);
    return matrix;
}

ShadowPass::ShadowPass()
    : _cast(fmt::format("{}{}", ModelStream::kInputs, kCastVertexShader), kCastFragmentShader),
      _blur(kCoverShader, kBlurShader) {}

ShadowPass::Map ShadowPass::Draw(const ModelView& view, float aspect) {
    const float floor = view.floor->height;
    // Starts above zero, as the heights are divided by it even when nothing casts a shadow.
    float tallest = 1e-3f, radii = 0;
    int casters = 0;
    _batch.Begin(view.view, view.projection, kMapHeight);
    for (const Model& model : view.models) {
        if (!model.castsShadow) continue;
        _batch.AddCoarse(model);
        tallest = std::max(tallest, model.pose[3].y + model.Radius() - floor);
        radii += model.Radius();
        ++casters;
    }

    const Mat4 toUnitSquare = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
    Mat4 fromWorld = toUnitSquare * view.projection * view.view * OntoFloor(view);
    // Depth gives way to world height, from 0 on the floor to 1 at the tallest: with the floor at
    // 1 and a tallest of 4, height 3 becomes 0.5. It is not to be divided by w.
    fromWorld[0].z = fromWorld[2].z = 0;
    fromWorld[1].z = 1 / tallest;
    fromWorld[3].z = -floor / tallest;
    const Map map{fromWorld * glm::inverse(view.view), casters ? radii / casters / tallest : 1};

    const glm::ivec2 size(std::max(RoundToInt(kMapHeight * aspect), 1), kMapHeight);
    glDisable(GL_SCISSOR_TEST);
    _sharp.Begin({size});
    glClear(GL_COLOR_BUFFER_BIT);
    // Where casters overlap, the greater value of each channel stays, whatever order they are
    // drawn in.
    glBlendEquation(GL_MAX);
    _cast.Use();
    _cast.Set("fromView", map.fromView);
    _stream.Draw(_batch);
    glBlendEquation(GL_FUNC_ADD);

    _blurred.Begin({size});
    glDisable(GL_BLEND);
    _blur.Use();
    _blur.Set("texel", 1.0f / Vec2(size));
    _sharp.BindTexture(0);
    DrawCover();
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    return map;
}

}  // namespace Engine::Gl
