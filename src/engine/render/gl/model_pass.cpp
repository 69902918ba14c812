#include "engine/render/gl/model_pass.h"

#include <utility>

#include <fmt/format.h>

#include "engine/render/gl/clip.h"
#include "engine/render/gl/model_shaders.h"

namespace Engine::Gl {
namespace {

constexpr int kShadowUnit = 1;
constexpr int kUnderUnit = 2;
constexpr int kSamples = 4;
constexpr int kTallestDoubled = 2560;   // Beyond this, pixels are too small for their steps to show.
constexpr int kFilterMargin = 4;        // Pixels cleared around the part of the layer that is read.
constexpr float kBoundsMargin = 1.35f;  // In radii: room for the outline and the shadow's blur.
// A software driver clears part of a picture by drawing over it, at the cost of a layer of models, but the
// whole of it at almost none: beyond this share of the layer, all of it is drawn again.
constexpr float kMostOfTheLayer = 0.4f;
// A software driver fills in one part of a heap on its other threads while the next part is being posed.
constexpr size_t kVerticesPerCall = 20000;

// Without perspective, what a vertex hands on can be interpolated along the screen: the same values, which a
// software driver works out for each pixel without a division.
constexpr std::string_view kAlongTheScreen = R"(
#ifdef GL_NV_shader_noperspective_interpolation
#extension GL_NV_shader_noperspective_interpolation : require
#define SMOOTH noperspective
#endif
)";

Program ToyProgram(bool orthographic, std::string_view defines) {
    return {fmt::format("{}{}{}", ModelStream::kInputs, kToyCommon, kToyVertexShader),
            fmt::format("{}{}", kToyCommon, kToyFragmentShader),
            fmt::format("{}{}", orthographic ? kAlongTheScreen : "", defines)};
}

Program LayProgram(std::string_view defines) {
    return {kCoverShader, fmt::format("{}{}{}", kOwnTexelShader, kClipShader, kLayShader), defines};
}

// The part of the stage, from 0 to 1, that the models and their shadows can reach.
Rect Reach(const ModelView& view, std::span<const Model> models) {
    Rect reach{Vec2(1), Vec2(0)};
    const auto include = [&](Vec4 centre, float radius) {
        const Vec4 seen = view.view * centre;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0f - 1.0f;
            const Vec4 clip = view.projection * (seen + Vec4(side * radius, 0));
            const Vec2 point = Vec2(clip) / std::max(clip.w, 1e-4f) * 0.5f + 0.5f;
            reach = {glm::min(reach.min, point), glm::max(reach.max, point)};
        }
    };
    const Mat4 ontoFloor = view.floor ? OntoFloor(view) : Mat4(1);
    for (const Model& model : models) {
        include(model.pose[3], model.Radius() * kBoundsMargin);
        if (view.floor) include(ontoFloor * model.pose[3], model.Radius() * kBoundsMargin);
    }
    return reach.Intersection({Vec2(0), Vec2(1)});
}

// Those that are in one list and not in the other.
std::vector<Model> Differences(const std::vector<Model>& before, const std::vector<Model>& now) {
    std::vector<Model> changed = before;
    for (const Model& model : now) {
        const auto same = std::ranges::find(changed, model);
        same == changed.end() ? changed.push_back(model) : void(changed.erase(same));
    }
    return changed;
}

// Solid models from near to far, so that hidden pixels are not shaded; then faded ones from far to near.
std::vector<const Model*> InDrawingOrder(const ModelView& view) {
    std::vector<const Model*> models;
    for (const Model& model : view.models) models.push_back(&model);
    std::ranges::sort(models, {}, [&](const Model* model) {
        const bool faded = model->look.tint.a < 1;
        const float distance = -(view.view * model->pose[3]).z;
        return std::tuple(faded, faded ? -distance : distance, model);
    });
    return models;
}

}  // namespace

ModelPass::ModelPass(bool software)
    : _software(software),
      _orthographic(true),
      _lay(LayProgram("")),
      _layRounded(LayProgram("#define ROUNDED")),
      _layWithFloor(LayProgram("#define FLOOR")),
      _layWithFloorAndUnder(LayProgram("#define FLOOR\n#define UNDER")) {}

ModelPass::Toys::Toys(bool orthographic)
    : lit(ToyProgram(orthographic, "")), shadowed(ToyProgram(orthographic, "#define SHADOWS")) {}

void ModelPass::Draw(const ModelView& view, const Stage& stage, const DrawList::Clip& clip, GLuint output,
                     const Target* under) {
    Rect reach = Reach(view, view.models);
    if (const std::optional<Rect> limit = LimitOnCanvas(stage)) {
        reach = reach.Intersection({(limit->min - stage.canvas.min) / stage.canvas.Size(),
                                    (limit->max - stage.canvas.min) / stage.canvas.Size()});
    }
    if (reach.IsEmpty()) {
        if (under) LayAround(*under, stage, {});
        return;
    }

    const bool shadows = view.floor.has_value();
    if (shadows) {
        UpdateWorld(view, LayerFormat(stage.size), stage.size.y);
        _shadows.BindTexture(kShadowUnit);
    } else {
        Repaint(_layer, LayerFormat(stage.size), view, reach, stage.size.y);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, output);
    glViewport(stage.origin.x, stage.origin.y, stage.size.x, stage.size.y);
    DrawList::Clip shown = clip;
    shown.rect = clip.rect.Intersection({stage.canvas.min + reach.min * stage.canvas.Size(),
                                         stage.canvas.min + reach.max * stage.canvas.Size()});
    if (under) LayAround(*under, stage, shown.rect);
    const Program& lay = shadows           ? (under ? _layWithFloorAndUnder : _layWithFloor)
                         : clip.radius > 0 ? _layRounded
                                           : _lay;
    lay.Use();
    if (shadows) {
        const Color shadow = view.floor->shadow;
        lay.Set("shadowMap", kShadowUnit);
        lay.Set("floorShadow", Vec4(shadow.r, shadow.g, shadow.b, 1) * shadow.a);
    }
    if (under) {
        lay.Set("under", kUnderUnit);
        under->BindTexture(kUnderUnit);
    }
    ApplyClip(shown, stage, lay);
    (shadows ? _worldLayer : _layer).BindTexture(0);
    // Under the stage the output still holds the clear black, so without blending the colours come out the
    // same, and a software driver need not read what it covers. The bands around keep blending, for which the
    // driver has made its code already.
    if (under) glDisable(GL_BLEND);
    DrawCover();
    glEnable(GL_BLEND);
}

void ModelPass::LayAround(const Target& under, const Stage& stage, const Rect& part) {
    const glm::ivec2 low = stage.origin, high = stage.origin + stage.size;
    glm::ivec2 min = low, max = low;  // An empty part leaves one band: the whole stage.
    if (!part.IsEmpty()) {
        const Rect inside = part.Intersection(stage.canvas);
        min = stage.origin + glm::ivec2(glm::round(stage.ToPixels(inside.min)));
        max = stage.origin + glm::ivec2(glm::round(stage.ToPixels(inside.max)));
    }
    const std::array<std::pair<glm::ivec2, glm::ivec2>, 4> bands{{{low, {high.x, min.y}},
                                                                  {{low.x, max.y}, high},
                                                                  {{low.x, min.y}, {min.x, max.y}},
                                                                  {{max.x, min.y}, {high.x, max.y}}}};
    for (const auto& [from, to] : bands) _layStageSized.Lay(under, stage.origin, from, to);
}

void ModelPass::UpdateWorld(const ModelView& view, const Target::Format& format, float stageHeight) {
    const bool isSameView = format == _worldFormat && view.view == _world.view &&
                            view.projection == _world.projection && view.floor == _world.floor;
    const Rect changed =
        isSameView ? Reach(view, Differences(_world.models, view.models)) : Rect{Vec2(0), Vec2(1)};
    if (!changed.IsEmpty()) Repaint(_worldLayer, format, view, changed, stageHeight);
    _world = view;
    _worldFormat = format;
}

void ModelPass::Repaint(Target& layer, const Target::Format& format, const ModelView& view, Rect part,
                        float stageHeight) {
    if (part.Size().x * part.Size().y > kMostOfTheLayer) part = {Vec2(0), Vec2(1)};
    const OwnPicture own;
    std::optional<ShadowPass::Map> shadows;
    if (view.floor) shadows = _shadows.Draw(view, float(format.size.x) / format.size.y);

    const glm::ivec2 min = glm::max(glm::ivec2(part.min * Vec2(format.size)) - kFilterMargin, 0);
    const glm::ivec2 max = glm::min(glm::ivec2(part.max * Vec2(format.size)) + kFilterMargin, format.size);
    const Rect cleared{Vec2(min) / Vec2(format.size), Vec2(max) / Vec2(format.size)};
    ModelView within = view;
    std::erase_if(within.models, [&](const Model& model) {
        return Reach(view, {&model, 1}).Intersection(cleared).IsEmpty();
    });

    layer.Begin(format);
    Scissor(min, max);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawLayer(within, shadows, stageHeight);
    layer.Resolve(min, max);
}

// A software driver draws a larger picture faster than a multisampled one.
Target::Format ModelPass::LayerFormat(glm::ivec2 stageSize) const {
    if (!_software) return {.size = stageSize, .depth = true, .samples = kSamples};
    return {.size = stageSize.y <= kTallestDoubled ? stageSize * 2 : stageSize, .depth = true};
}

void ModelPass::DrawLayer(const ModelView& view, const std::optional<ShadowPass::Map>& shadows,
                          float stageHeight) {
    const bool perspective = view.projection[3][3] == 0;
    if (perspective && !_perspective) _perspective.emplace(false);
    const Toys& toys = perspective ? *_perspective : _orthographic;
    const Program& program = shadows ? toys.shadowed : toys.lit;
    program.Use();
    program.Set("projection", view.projection);
    if (shadows) {
        program.Set("toShadow", shadows->fromView);
        program.Set("perRadius", 1 / shadows->modelRadius);
        program.Set("shadowMap", kShadowUnit);
        _shadows.BindTexture(kShadowUnit);
    }
    const auto flush = [&] {
        _stream.Draw(_batch);
        glFlush();
        _batch.Begin(view.view, view.projection, stageHeight);
    };

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    bool blending = false;
    _batch.Begin(view.view, view.projection, stageHeight);
    for (const Model* model : InDrawingOrder(view)) {
        if (model->look.tint.a < 1 && !std::exchange(blending, true)) {
            flush();
            glEnable(GL_BLEND);
        }
        _batch.Add(*model);
        if (model->look.outline.a > 0) _batch.AddOutline(*model);
        if (_batch.Vertices().size() > kVerticesPerCall) flush();
    }
    flush();
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace Engine::Gl
