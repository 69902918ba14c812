// The picture of a model, traced from its distance fields.
#pragma once

#include "bake/models/part.h"
#include "engine/content/texture.h"

namespace Bake {

// Lengths are canvas units unless they say otherwise.
struct Portrait {
    Vec2 size{256};
    float scale = 1;  // Pixels to a canvas unit.
    float yaw = 0;
    float pitch = 0;
    float roll = 0;
    float span = 0;  // The picture's width in the model's units; with 0 the model fills the picture.
    Vec3 centre{0};  // With a span, the point of the model in the picture's middle.
    float outline = 0;
    Vec3 outlineColor{0.17f, 0.14f, 0.25f};
    float shadow = 0;

    Mat4 View() const;
};

Texture Render(const Parts& parts, const Portrait& portrait);

}  // namespace Bake
