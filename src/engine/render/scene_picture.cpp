#include "engine/render/scene_picture.h"

#include "engine/object/screen.h"
#include "engine/render/camera.h"
#include "engine/render/ground.h"

namespace Engine {
namespace {

Stage CurrentStage() {
    const Rect viewport = Screen::Viewport();
    return {.origin = {viewport.min.x, Screen::Size().y - viewport.max.y},
            .size = viewport.Size(),
            .canvas = Rect::Around(Vec2(0), Screen::CanvasSize())};
}

void LayGround(const Ground& ground, ModelView& view) {
    const float height = ground.object.Position().y;
    view.floor = {height, ground.shadowColor};
    for (Model& model : view.models) {
        const float sunk = InverseLerp(height, height - ground.pitDepth, model.pose[3].y);
        if (sunk == 0 || !model.castsShadow) continue;
        model.look.flash = ground.pitColor.WithAlpha(sunk);
        model.look.tint.a *= 1 - sunk * sunk;
    }
}

void PictureWorld(const Camera& camera, WorldPicture& world) {
    world.solids.view = camera.View();
    world.solids.projection = camera.Projection();
    if (const Ground* ground = FindComponent<Ground>()) LayGround(*ground, world.solids);
}

}  // namespace

void PictureScene(Picture& picture) {
    picture.windowSize = Screen::Size();
    picture.stage = CurrentStage();
    picture.canvas.Clear();
    picture.world.under.Clear();
    picture.world.over.Clear();
    picture.world.solids = {};
    if (const Camera* camera = Camera::Main()) PictureWorld(*camera, picture.world);
    // PENDING(Canvas): append every canvas to picture.canvas
}

}  // namespace Engine
