// Keeps the picture of what lies under the world from one picture to the next. A level's floor stays the
// same for seconds on end, and on a software driver its full-screen layers cost as much to fill as the heap.
#pragma once

#include "engine/render/gl/shape_pass.h"

namespace Engine::Gl {

class BackdropPass : NoCopy {
public:
    // Lays the batches before the list's world from the kept picture when they are as in the last picture,
    // and gives those that are left to draw. The list's vertices must be set, and the output bound with the
    // stage as its viewport. Unless `lay` is set, the kept picture is left for the world's models to lay in
    // the same pass as themselves: Unlaid() gives it until the next picture.
    std::span<const DrawList::Batch> Draw(const DrawList& list, const Stage& stage, ShapePass& shapes,
                                          GLuint output, bool lay = true);
    const Target* Unlaid() const { return _unlaid; }

private:
    // What a batch of flat shapes drew, as far as its picture can tell.
    struct Shown {
        const Texture* texture;
        uint32_t version;
        DrawList::Clip clip;
        std::vector<uint32_t> indices;

        bool operator==(const Shown&) const = default;
    };

    bool IsAsBefore(const DrawList& list, std::span<const DrawList::Batch> under, const Stage& stage);

    TexelForTexelLay _lay;
    Target _picture;
    Stage _stage;
    std::vector<Shown> _shown;
    std::vector<DrawList::Vertex> _vertices;
    bool _isKept = false;  // Whether the picture shows those batches yet.
    const Target* _unlaid = nullptr;
};

}  // namespace Engine::Gl
