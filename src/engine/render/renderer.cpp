#include "engine/render/renderer.h"

#include "engine/render/gl/backdrop_pass.h"
#include "engine/render/gl/clip.h"
#include "engine/render/gl/model_pass.h"
#include "engine/render/gl/shape_pass.h"
#include "engine/render/picture_changes.h"
#include "engine/render/surround.h"

namespace Engine {
namespace {

constexpr float kCanvasDepth = 4000;  // How far models on the canvas may reach towards and away from us.

bool IsSoftwareDriver() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* part) { return name.find(part) != name.npos; });
}

}  // namespace

struct Renderer::Passes {
    explicit Passes(bool software) : shapes(!software), models(software) {}

    void DrawCanvas(const DrawList& list, const Stage& stage, const WorldPicture* world = nullptr) {
        shapes.SetVertices(list);
        // Models on a floor lie straight over the backdrop, and lay it with themselves.
        const bool layWithModels = world && world->under.Batches().empty() && world->solids.floor;
        const std::span<const DrawList::Batch> batches =
            world ? backdrop.Draw(list, stage, shapes, output, !layWithModels) : list.Batches();
        for (const DrawList::Batch& batch : batches) {
            switch (batch.kind) {
                case DrawList::Batch::Kind::Shapes: shapes.Draw(batch, stage); break;
                case DrawList::Batch::Kind::Models:
                    DrawModels({.projection = stage.Projection(kCanvasDepth), .models = batch.models}, stage,
                               batch.clip);
                    break;
                case DrawList::Batch::Kind::World:
                    if (world) DrawWorld(*world, stage, backdrop.Unlaid());
                    shapes.SetVertices(list);
                    break;
            }
        }
    }

    void DrawWorld(const WorldPicture& world, const Stage& stage, const Gl::Target* under = nullptr) {
        DrawCanvas(world.under, stage);
        DrawModels(world.solids, stage, {}, under);
        DrawCanvas(world.over, stage);
    }

    void DrawModels(const ModelView& view, const Stage& stage, const DrawList::Clip& clip,
                    const Gl::Target* under = nullptr) {
        models.Draw(view, stage, clip, output, under);
        modelCount += view.models.size();
    }

    void DrawSurround(const Stage& stage, glm::ivec2 windowSize) {
        const Stage window{.size = windowSize, .canvas = {Vec2(0), windowSize}};
        DrawList surround;
        PaintSurround(surround, window.canvas, {stage.origin, stage.origin + stage.size});
        glViewport(0, 0, windowSize.x, windowSize.y);
        DrawCanvas(surround, window);
    }

    Gl::ShapePass shapes;
    Gl::BackdropPass backdrop;
    Gl::ModelPass models;
    PictureChanges changes;
    Gl::Target shown;  // What the window shows, for the parts that stay the same.
    GLint output = 0;
    int modelCount = 0;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>(IsSoftwareDriver())) {}

Renderer::~Renderer() = default;

DrawStatistics Renderer::Draw(const Picture& picture) {
    const auto& [windowSize, stage, canvas, world] = picture;
    Gl::counters = {};
    _passes->modelCount = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_passes->output);
    glEnable(GL_SCISSOR_TEST);
    Gl::Scissor(glm::ivec2(0), windowSize);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 0);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    if (stage.size != windowSize) _passes->DrawSurround(stage, windowSize);
    glViewport(stage.origin.x, stage.origin.y, stage.size.x, stage.size.y);
    const bool worldIsPlaced = std::ranges::any_of(canvas.Batches(), [](const DrawList::Batch& batch) {
        return batch.kind == DrawList::Batch::Kind::World;
    });
    if (!worldIsPlaced) _passes->DrawWorld(world, stage);
    _passes->DrawCanvas(canvas, stage, &world);
    _passes->shapes.EndPicture();
    return {Gl::counters.drawCalls, Gl::counters.triangles, _passes->modelCount};
}

std::optional<DrawStatistics> Renderer::DrawChanges(const Picture& picture) {
    const std::vector<PixelBox> changed = _passes->changes.Of(picture);
    if (changed.empty()) return std::nullopt;
    GLint output = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &output);
    _passes->shown.Begin({picture.windowSize});
    DrawStatistics drawn;
    for (const PixelBox& box : changed) {
        Gl::outputLimit = {box.min, box.max};
        const DrawStatistics part = Draw(picture);
        drawn = {drawn.drawCalls + part.drawCalls, drawn.triangles + part.triangles, part.models};
    }
    Gl::outputLimit.reset();
    _passes->shown.CopyTo(output);
    return drawn;
}

void Renderer::ForgetShown() {
    _passes->changes.Forget();
}

}  // namespace Engine
