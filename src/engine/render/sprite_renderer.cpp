/*
 * Turns the sprite into one quad, through a painter's vertices or straight into the list under or
 * over the world's models; both ways share AddTo and differ in how a corner becomes a vertex.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/ui/painter.h"

namespace Engine {

template <class MakeVertex>
void SpriteRenderer::AddTo(DrawList& list, float grey, MakeVertex vertex) const {
    const Rect uv = sprite ? sprite.Uv() : Rect{};
    // Crops position and picture alike, so a `shown` ending at x = 0.5 keeps the left half
    // unsqueezed. v is flipped: y = 0 takes uv.max.y.
    const auto corner = [&](float x, float y) {
        return vertex((Vec2(x, y) - 0.5f) * size, uv.min + uv.Size() * Vec2(x, 1 - y));
    };
    list.AddQuad({sprite ? sprite.Page() : nullptr, additive, grey},
                 {corner(shown.min.x, shown.min.y), corner(shown.max.x, shown.min.y),
                  corner(shown.max.x, shown.max.y), corner(shown.min.x, shown.max.y)});
}

void SpriteRenderer::Draw(const Painter& painter) {
    AddTo(painter.list, painter.grey, [&](Vec2 local, Vec2 uv) { return painter.Vertex(local, uv, color); });
}

void SpriteRenderer::DrawInWorld(const Camera& camera, WorldPicture& picture) {
    const Mat4 matrix = object.WorldMatrix();
    AddTo(overModels ? picture.over : picture.under, 0, [&](Vec2 local, Vec2 uv) {
        return DrawVertex{camera.WorldToCanvas(matrix * Vec4(local, 0, 1)), uv, color};
    });
}

}  // namespace Engine
