// The vertex layout of a ModelBatch, for the passes that draw one.
#pragma once

#include "engine/render/gl/gl.h"
#include "engine/render/model_batch.h"

namespace Engine::Gl {

// The batch holds one vertex array and one index array for all its models, so a single draw covers
// every model added since its Begin.
class ModelStream : public Stream {
public:
    using Vertex = ModelBatch::Vertex;

    static constexpr std::string_view kInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aFlash;
)";

    // The attributes stand in the order of the locations in kInputs, so a field added to one needs
    // the same place in the other.
    ModelStream()
        : Stream(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                  {4, GL_BYTE, offsetof(Vertex, normal)},
                                  {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                  {4, GL_UNSIGNED_BYTE, offsetof(Vertex, flash)}}) {}

    void Draw(const ModelBatch& batch) {
        SetVertices(std::as_bytes(batch.Vertices()));
        Stream::Draw(batch.Indices());
    }
};

}  // namespace Engine::Gl
