// Soft shadows from a small blurred map. Coarse meshes are slid along the light onto the floor and drawn as
// the camera sees them there: red keeps the greatest height, green whether anything is there at all. So the
// floor's shadow is the map itself, and a model is darkened by as much as lies above it.
#pragma once

#include "engine/render/gl/model_stream.h"
#include "engine/render/picture.h"

namespace Engine::Gl {

class ShadowPass {
public:
    struct Map {
        // From the camera's space to the map: x and y over w are the place, z the height from 0 to 1.
        Mat4 fromView{1};
        float modelRadius = 1;  // That of an average caster, as a height.
    };

    ShadowPass();

    // The view must have a floor.
    Map Draw(const ModelView& view, float aspect);
    void BindTexture(int unit) const { _blurred.BindTexture(unit); }

private:
    Program _cast;
    Program _blur;
    ModelBatch _batch;
    ModelStream _stream;
    Target _sharp;
    Target _blurred;
};

// Where a point's shadow falls on the floor.
Mat4 OntoFloor(const ModelView& view);

}  // namespace Engine::Gl
