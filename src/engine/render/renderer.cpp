#include "engine/render/renderer.h"

#include "engine/render/gl/backdrop_pass.h"
#include "engine/render/gl/clip.h"
#include "engine/render/gl/model_pass.h"
#include "engine/render/gl/shape_pass.h"
#include "engine/render/kept_split.h"
#include "engine/render/picture_changes.h"
#include "engine/render/surround.h"

namespace Engine {
namespace {

constexpr size_t kAllBatches = SIZE_MAX;

bool IsWorld(const DrawList::Batch& batch) {
    return batch.kind == DrawList::Batch::Kind::World;
}

constexpr float kCanvasDepth = 4000;  // How far models on the canvas may reach towards and away from us.

bool IsSoftwareDriver() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* part) { return name.find(part) != name.npos; });
}

}  // namespace

struct Renderer::Passes {
    explicit Passes(bool software) : shapes(software), models(software) {}

    // Lays a box of the kept picture, which is the window's size, in the same pass as what is then drawn over
    // it: a copy would have a software driver finish drawing the box before.
    void LayKept(const PixelBox& box, glm::ivec2 windowSize) {
        glViewport(0, 0, windowSize.x, windowSize.y);
        glDisable(GL_BLEND);
        layKept.Lay(kept, glm::ivec2(0), box.min, box.max);
        glEnable(GL_BLEND);
    }

    // The canvas's batches from `first` up to `end`, and with the first its world where that is placed.
    void DrawCanvas(const DrawList& list, const Stage& stage, const WorldPicture* world = nullptr,
                    size_t first = 0, size_t end = kAllBatches) {
        shapes.SetVertices(list);
        const std::span<const DrawList::Batch> all = list.Batches();
        end = std::min(end, all.size());
        const bool backdropIsWithin = world && first == 0 && std::ranges::any_of(all.first(end), IsWorld);
        // Models on a floor lie straight over the backdrop, and lay it with themselves.
        const bool layWithModels = world && world->under.Batches().empty() && world->solids.floor;
        const DrawList::Batch* from = backdropIsWithin
                                          ? backdrop.Draw(list, stage, shapes, output, !layWithModels).data()
                                          : all.data() + std::min(first, end);
        for (const DrawList::Batch& batch : std::span(from, all.data() + end)) {
            switch (batch.kind) {
                case DrawList::Batch::Kind::Shapes: shapes.Draw(batch, stage); break;
                case DrawList::Batch::Kind::Models:
                    DrawModels({.projection = stage.Projection(kCanvasDepth), .models = batch.models}, stage,
                               batch.clip);
                    break;
                case DrawList::Batch::Kind::World:
                    if (world) DrawWorld(*world, stage, backdropIsWithin ? backdrop.Unlaid() : nullptr);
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
        shapes.ForgetVertices();
    }

    Gl::ShapePass shapes;
    Gl::BackdropPass backdrop;
    Gl::ModelPass models;
    PictureChanges changes;
    std::vector<PixelBox> changed;  // By the last picture drawn so, in a window of this size.
    glm::ivec2 changedWindow{0};
    Gl::Target shown;  // What the window shows, for the parts that stay the same, when it is shown whole.
    bool isShownKept = false;  // Whether that copy holds the last picture drawn.
    KeptSplit split;
    Gl::Target kept;  // The canvas's batches below the split, when it has any.
    Gl::TexelForTexelLay layKept;
    bool isKept = false;
    GLint output = 0;
    int modelCount = 0;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>(IsSoftwareDriver())) {}

Renderer::~Renderer() = default;

DrawStatistics Renderer::Draw(const Picture& picture) {
    const int handed = BeginPicture(picture);
    DrawStatistics drawn = DrawPart(picture, 0, kAllBatches);
    drawn.uploads += handed;
    _passes->shapes.EndPicture();
    return drawn;
}

int Renderer::BeginPicture(const Picture& picture) {
    _passes->shapes.ForgetVertices();
    const int before = Gl::counters.uploads;
    for (const Texture* page : picture.soon) _passes->shapes.Bind(*page);
    return Gl::counters.uploads - before;
}

// Drawn from the first of the canvas's batches, the part clears what it covers, draws the surround and the
// world when that is not placed among the batches.
DrawStatistics Renderer::DrawPart(const Picture& picture, size_t first, size_t end) {
    const auto& [windowSize, pixelsPerPoint, stage, canvas, world, soon] = picture;
    Gl::counters = {};
    _passes->modelCount = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_passes->output);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (first == 0) {
        Gl::Scissor(glm::ivec2(0), windowSize);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(0, 0, 0, 0);
        if (stage.size != windowSize) _passes->DrawSurround(stage, windowSize);
    }
    glViewport(stage.origin.x, stage.origin.y, stage.size.x, stage.size.y);
    if (first == 0 && std::ranges::none_of(canvas.Batches(), IsWorld)) _passes->DrawWorld(world, stage);
    _passes->DrawCanvas(canvas, stage, &world, first, end);
    return {Gl::counters.drawCalls, Gl::counters.triangles, _passes->modelCount, Gl::counters.uploads};
}

std::optional<DrawStatistics> Renderer::DrawChanges(const Picture& picture, bool onlyChanged) {
    Passes& passes = *_passes;
    const int handed = BeginPicture(picture);
    std::vector<PixelBox> changed = passes.changes.Of(picture);
    if (changed.empty()) return std::nullopt;
    passes.changed = std::move(changed);
    passes.changedWindow = picture.windowSize;
    GLint output = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &output);
    const Gl::Target::Format format{picture.windowSize};
    if (passes.split.Follow(picture.canvas, passes.changes.LastChanges(), picture.stage.canvas))
        passes.isKept = false;
    const size_t split = passes.split.Batches();
    DrawStatistics drawn{.uploads = handed};
    const auto add = [&](const DrawStatistics& part) {
        drawn = {drawn.drawCalls + part.drawCalls, drawn.triangles + part.triangles, part.models,
                 drawn.uploads + part.uploads};
    };
    const std::vector<PixelBox> whole{{glm::ivec2(0), picture.windowSize}};
    // What is kept is drawn again where its own batches changed, or whole once the split has moved.
    if (split) {
        passes.kept.Begin(format);
        for (const PixelBox& box : passes.isKept ? passes.changes.BoxesBefore(split) : whole) {
            Gl::outputLimit = {box.min, box.max};
            add(DrawPart(picture, 0, split));
        }
        passes.isKept = true;
    }
    // Where only the boxes are shown, they are drawn straight into the framebuffer, and what it holds
    // elsewhere does not matter. Otherwise into the kept copy of the window, which then goes there whole,
    // and which is drawn whole where boxes drawn straight left it behind.
    const bool isShownBehind = !onlyChanged && !passes.isShownKept;
    passes.isShownKept = !onlyChanged;
    if (onlyChanged) {
        glBindFramebuffer(GL_FRAMEBUFFER, output);
    } else {
        passes.shown.Begin(format);
    }
    for (const PixelBox& box : isShownBehind ? whole : passes.changed) {
        Gl::outputLimit = {box.min, box.max};
        if (split) passes.LayKept(box, picture.windowSize);
        add(DrawPart(picture, split, kAllBatches));
    }
    Gl::outputLimit.reset();
    if (!onlyChanged) passes.shown.CopyTo(output);
    passes.shapes.EndPicture();  // Once, however many boxes the picture was drawn in.
    return drawn;
}

std::span<const PixelBox> Renderer::ChangedBoxes() const {
    return _passes->changed;
}

PictureMotion Renderer::LastMotion() const {
    return {ShareOfWindow(_passes->changed, _passes->changedWindow), _passes->changes.LastFastest()};
}

void Renderer::ForgetShown() {
    _passes->changes.Forget();
}

}  // namespace Engine
