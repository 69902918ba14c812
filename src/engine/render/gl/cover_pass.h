// Draws each model in one flat colour that names it, with no light, shadow or outline, from the same posed
// triangles as the lit picture: which model covers each pixel, for checking what a tap there takes.
#pragma once

#include "engine/render/gl/model_stream.h"
#include "engine/render/picture.h"

namespace Engine::Gl {

class CoverPass {
public:
    CoverPass();

    // Into the bound framebuffer, which needs depth, with the stage as its viewport. A model is named by its
    // place in the view's list plus one; faded ones, which do not hide what lies behind them, are left out.
    void Draw(const ModelView& view, const Stage& stage);

private:
    Program _flat;
    ModelBatch _batch;
    ModelStream _stream;
};

// The name that Draw gives to the colour it leaves in a pixel.
uint32_t CoverName(const uint8_t* rgba);

}  // namespace Engine::Gl
