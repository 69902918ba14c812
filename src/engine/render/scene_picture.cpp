#include "engine/render/scene_picture.h"

#include <map>

#include "engine/object/screen.h"
#include "engine/render/camera.h"
#include "engine/render/ground.h"
#include "engine/render/world_graphic.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

Stage CurrentStage() {
    const Rect viewport = Screen::Viewport();
    return {.origin = {viewport.min.x, Screen::Size().y - viewport.max.y},
            .size = viewport.Size(),
            .canvas = Rect::Around(Vec2(0), Screen::CanvasSize())};
}

// Far ones first; at one depth, in the order they were made.
std::vector<WorldGraphic*> GraphicsSeenBy(const Camera& camera) {
    std::multimap<float, WorldGraphic*, std::greater<>> byDepth;
    for (WorldGraphic* graphic : FindComponents<WorldGraphic>()) {
        if (!graphic->IsActiveAndEnabled() || graphic->IsOnCanvas()) continue;
        // Rounded, so that sprites laid at one height do not swap over rounding errors.
        const float depth = std::round(camera.DepthOf(graphic->object.Position()) * 1000);
        if (std::isfinite(depth)) byDepth.emplace(depth, graphic);
    }
    std::vector<WorldGraphic*> graphics;
    for (const auto& [depth, graphic] : byDepth) graphics.push_back(graphic);
    return graphics;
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
    for (WorldGraphic* graphic : GraphicsSeenBy(camera)) graphic->DrawInWorld(camera, world);
    if (const Ground* ground = FindComponent<Ground>()) LayGround(*ground, world.solids);
}

// Those named to show soon whose pages have not yet gone into a picture.
std::vector<Sprite>& ToShowSoon() {
    static std::vector<Sprite> sprites;
    return sprites;
}

bool IsWorldHidden() {
    return std::ranges::any_of(FindComponents<Canvas>(), [](const Ref<Canvas>& canvas) {
        return canvas->hidesWorld && canvas->IsActiveAndEnabled();
    });
}

}  // namespace

void PictureScene(Picture& picture) {
    picture.windowSize = Screen::Size();
    picture.pixelsPerPoint = Screen::PixelsPerPoint();
    picture.stage = CurrentStage();
    picture.canvas.Clear();
    picture.world.under.Clear();
    picture.world.over.Clear();
    picture.world.solids = {};
    // A hidden world is still drawn once with its models, so that the driver has compiled what it needs by
    // the time the world shows.
    static Ref<Camera> drawnWithModels;
    if (Camera* camera = Camera::Main(); camera && (camera != drawnWithModels.Get() || !IsWorldHidden())) {
        PictureWorld(*camera, picture.world);
        if (!picture.world.solids.models.empty()) drawnWithModels = *camera;
    }
    DrawCanvases(picture.canvas);
    // A page still on its way waits for a later picture.
    picture.soon.clear();
    std::erase_if(ToShowSoon(), [&](const Sprite& sprite) {
        const Texture* page = sprite.Page();
        if (page) picture.soon.push_back(page);
        return page != nullptr;
    });
}

void ShowSoon(const Sprite& sprite) {
    if (sprite) ToShowSoon().push_back(sprite);
}

}  // namespace Engine
