// Draws lit models and their shadows. They go into a layer of their own, which is then laid over the
// picture, so that only the part of the screen that holds models pays for depth and anti-aliasing. The layer
// of a world with a floor is kept between pictures, and only the part of it in which something changed is
// drawn again.
#pragma once

#include <optional>

#include "engine/render/gl/model_stream.h"
#include "engine/render/gl/shadow_pass.h"

namespace Engine::Gl {

class ModelPass {
public:
    explicit ModelPass(bool software);

    // Leaves the output bound, with the stage as its viewport. A picture of the stage that lies under the
    // models is laid in the same pass, which on a software driver costs about as much as a pass of its own.
    void Draw(const ModelView& view, const Stage& stage, const DrawList::Clip& clip, GLuint output,
              const Target* under = nullptr);

private:
    Target::Format LayerFormat(glm::ivec2 stageSize) const;
    // The stage's height tells how large the models are drawn, whatever the size of the layer.
    void Repaint(Target& layer, const Target::Format& format, const ModelView& view, Rect part,
                 float stageHeight);
    void UpdateWorld(const ModelView& view, const Target::Format& format, float stageHeight);
    void DrawLayer(const ModelView& view, const std::optional<ShadowPass::Map>& shadows, float stageHeight);
    // Lays the picture over the stage around the part that the models' pass lays.
    void LayAround(const Target& under, const Stage& stage, const Rect& part);

    struct Toys {
        explicit Toys(bool orthographic);
        Program lit;
        Program shadowed;
    };

    bool _software;
    Toys _orthographic;
    std::optional<Toys> _perspective;  // Built when first wanted: the game's own views have no perspective.
    Program _lay;
    TexelForTexelLay _layStageSized;
    Program _layRounded;
    Program _layWithFloor;
    Program _layWithFloorAndUnder;
    ShadowPass _shadows;
    ModelBatch _batch;
    ModelStream _stream;
    Target _layer;
    Target _worldLayer;
    ModelView _world;  // What that layer and the shadow map show.
    Target::Format _worldFormat;
};

}  // namespace Engine::Gl
