#include "engine/render/gl/backdrop_pass.h"

#include <cstring>

#include "engine/render/gl/clip.h"

namespace Engine::Gl {
namespace {

// A single layer costs as much to lay as to draw.
constexpr size_t kFewestKept = 2;

bool IsSameStage(const Stage& a, const Stage& b) {
    return a.origin == b.origin && a.size == b.size && a.canvas == b.canvas;
}

}  // namespace

std::span<const DrawList::Batch> BackdropPass::Draw(const DrawList& list, const Stage& stage,
                                                    ShapePass& shapes, GLuint output, bool lay) {
    _unlaid = nullptr;
    const std::span<const DrawList::Batch> batches = list.Batches();
    const auto world = std::ranges::find(batches, DrawList::Batch::Kind::World, &DrawList::Batch::kind);
    const std::span under(batches.begin(), world);
    const bool flat = std::ranges::all_of(
        under, [](const DrawList::Batch& batch) { return batch.kind == DrawList::Batch::Kind::Shapes; });
    // One that changes in every picture, such as drifting clouds, is drawn straight onto the output.
    if (world == batches.end() || under.size() < kFewestKept || !flat || !IsAsBefore(list, under, stage)) {
        return batches;
    }

    if (!_isKept) {
        // Drawn from the stage's corner, premultiplied onto nothing: laid over the output, it is the same.
        const OwnPicture own;
        _picture.Begin({stage.size});
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        Stage inside = stage;
        inside.origin = glm::ivec2(0);
        for (const DrawList::Batch& batch : under) shapes.Draw(batch, inside);
        glBindFramebuffer(GL_FRAMEBUFFER, output);
        glViewport(stage.origin.x, stage.origin.y, stage.size.x, stage.size.y);
        _isKept = true;
    }

    if (!lay) {
        _unlaid = &_picture;
        return {world, batches.end()};
    }
    // The picture is the stage's size, so each pixel reads its own texel, which needs no filtering.
    _lay.Lay(_picture, stage.origin, stage.origin, stage.origin + stage.size);
    return {world, batches.end()};
}

// Whether the batches are those of the last picture; from now on, they are.
bool BackdropPass::IsAsBefore(const DrawList& list, std::span<const DrawList::Batch> under,
                              const Stage& stage) {
    std::vector<Shown> shown;
    uint32_t vertexCount = 0;
    for (const DrawList::Batch& batch : under) {
        const Texture* texture = batch.texture;
        shown.push_back({texture, texture ? texture->version : 0, batch.clip, batch.indices});
        if (!batch.indices.empty()) vertexCount = std::max(vertexCount, std::ranges::max(batch.indices) + 1);
    }
    // Nothing after the world joins a batch before it, so these vertices are all that the batches use.
    const std::span<const DrawList::Vertex> vertices = list.Vertices().first(vertexCount);
    const bool same = IsSameStage(stage, _stage) && shown == _shown && vertices.size() == _vertices.size() &&
                      std::memcmp(vertices.data(), _vertices.data(), vertices.size_bytes()) == 0;
    if (same) return true;
    _stage = stage;
    _shown = std::move(shown);
    _vertices.assign(vertices.begin(), vertices.end());
    _isKept = false;
    return false;
}

}  // namespace Engine::Gl
