// What a graphic draws with: it takes shapes in the object's own space and gives them the place, the alpha
// and the greyness that the object inherits.
#pragma once

#include "engine/render/draw_list.h"

namespace Engine {

struct Painter {
    DrawList& list;
    Mat4 toCanvas{1};  // From the object's own space, whose origin is its pivot.
    Rect rect;         // The object's rectangle in its own space.
    float alpha = 1;
    float grey = 0;
    Rect clip;  // On the canvas.

    // Whether anything within a margin of the rectangle can be seen; a graphic may skip its work if not.
    bool MayShow(float margin = 0) const {
        const Vec2 size = rect.Size() + 2 * margin;
        const Vec2 extent = glm::abs(Vec2(toCanvas[0]) * size.x) + glm::abs(Vec2(toCanvas[1]) * size.y);
        return !Rect::Around(ToCanvas(rect.Centre()), extent).Intersection(clip).IsEmpty();
    }

    Vec2 ToCanvas(Vec2 local) const { return Vec2(toCanvas * Vec4(local, 0, 1)); }

    DrawVertex Vertex(Vec2 local, Vec2 uv, Color color) const {
        return {ToCanvas(local), uv, color.WithAlpha(color.a * alpha)};
    }
};

}  // namespace Engine
