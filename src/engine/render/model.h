// One mesh to draw: where it is and how it looks.
#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace Engine {

struct Mesh;

struct ModelLook {
    Color tint = kWhite;     // Multiplies the model's colours. Its alpha fades the model.
    Color paint = kClear;    // Replaces the model's colours, as far as its alpha says. Still lit.
    Color flash = kClear;    // Laid over the lit model, as far as its alpha says.
    Color outline = kClear;  // A bright line around the model, for one that is held or hinted at.

    bool operator==(const ModelLook&) const = default;
};

struct Model {
    const Mesh* mesh = nullptr;
    Mat4 pose{1};
    ModelLook look;
    bool castsShadow = true;

    // The most pixels across on the screen that a model may be drawn from its mesh's copy in fewer triangles.
    static constexpr float kSmallPixels = 100;

    float Radius() const;  // Of a sphere around the pose's origin that holds the model.
    // Whether it is drawn in fewer triangles, seen so on a stage that many pixels high.
    bool IsDrawnSmall(const Mat4& view, const Mat4& projection, float stageHeight) const;
    bool operator==(const Model&) const = default;
};

}  // namespace Engine
