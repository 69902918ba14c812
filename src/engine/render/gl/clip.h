// Applies a draw list's clip: the rectangle with the scissor, round corners in the fragment shader.
#pragma once

#include <optional>
#include <tuple>
#include <utility>

#include "engine/render/gl/gl.h"
#include "engine/render/picture.h"

namespace Engine::Gl {

// Gives `float ClipCover()`: how much of this pixel is inside the rounded clip.
inline constexpr std::string_view kClipShader = R"(
#ifdef ROUNDED
uniform vec4 clipBox;  // Centre and half size, in pixels.
uniform float clipRadius;
float ClipCover() {
    vec2 corner = max(abs(gl_FragCoord.xy - clipBox.xy) - clipBox.zw + clipRadius, 0.0);
    return clamp(clipRadius - length(corner) + 0.5, 0.0, 1.0);
}
#else
float ClipCover() { return 1.0; }
#endif
)";

// While set, no scissor onto the output reaches beyond it: only the part of the picture that changed is
// drawn.
inline std::optional<std::pair<glm::ivec2, glm::ivec2>> outputLimit;

inline std::pair<glm::ivec2, glm::ivec2> WithinLimit(glm::ivec2 min, glm::ivec2 max) {
    if (!outputLimit) return {min, max};
    return {glm::max(min, outputLimit->first), glm::min(max, outputLimit->second)};
}

inline void Scissor(glm::ivec2 min, glm::ivec2 max) {
    std::tie(min, max) = WithinLimit(min, max);
    glScissor(min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0));
}

// The part of the stage's canvas inside the limit, when there is one. What lies wholly outside it need not be
// handed to the driver at all: a software one would transform and set up every triangle only to cut it away.
inline std::optional<Rect> LimitOnCanvas(const Stage& stage) {
    if (!outputLimit) return std::nullopt;
    const Vec2 unitsPerPixel = stage.canvas.Size() / Vec2(stage.size);
    const auto onCanvas = [&](glm::ivec2 pixel) {
        return stage.canvas.min + Vec2(pixel - stage.origin) * unitsPerPixel;
    };
    return Rect{onCanvas(outputLimit->first), onCanvas(outputLimit->second)};
}

// Lifts the limit while a pass draws into a picture of its own.
class OwnPicture : NoCopy {
public:
    OwnPicture() : _limit(std::exchange(outputLimit, std::nullopt)) {}
    ~OwnPicture() { outputLimit = _limit; }

private:
    std::optional<std::pair<glm::ivec2, glm::ivec2>> _limit;
};

inline void ApplyClip(const DrawList::Clip& clip, const Stage& stage, const Program& program) {
    const Rect shown = clip.rect.Intersection(stage.canvas);
    Scissor(stage.origin + glm::ivec2(glm::round(stage.ToPixels(shown.min))),
            stage.origin + glm::ivec2(glm::round(stage.ToPixels(shown.max))));
    if (clip.radius == 0) return;
    const float scale = stage.PixelsPerUnit();
    program.Set("clipBox", Vec4(Vec2(stage.origin) + stage.ToPixels(clip.rounded.Centre()),
                                clip.rounded.Size() / 2.0f * scale));
    program.Set("clipRadius", std::max(clip.radius * scale, 0.5f));
}

}  // namespace Engine::Gl
