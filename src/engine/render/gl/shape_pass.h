// Draws a draw list's flat shapes: plain colour, sprites and glyphs.
#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/gl/gl.h"
#include "engine/render/picture.h"

namespace Engine::Gl {

class ShapePass : NoCopy {
public:
    // Blending between mipmap levels doubles a software driver's work for each pixel.
    explicit ShapePass(bool software);
    ~ShapePass();

    // Draws from the list's vertices, handing them to the driver unless they are the ones last handed.
    void SetVertices(const DrawList& list);
    // The next list is handed over even where the last one lay, as a new picture's is.
    void ForgetVertices() { _handed = nullptr; }
    void Draw(const DrawList::Batch& batch, const Stage& stage);
    // Frees the textures that have not been drawn for a long while.
    void EndPicture();
    // Hands the texture to the driver, if it does not hold it as it is, and keeps it as if it had been drawn.
    void Bind(const Texture& texture);

private:
    struct Upload {
        GLuint id = 0;
        uint32_t version = 0;
        bool isFilled = false;
        int lastPicture = 0;
    };

    const Program& ProgramFor(const DrawList::Batch& batch);
    std::span<const uint32_t> IndicesWithinLimit(const DrawList::Batch& batch, const Stage& stage);

    bool _isSoftware;
    Stream _stream;
    const DrawList* _list = nullptr;    // The list being drawn.
    const DrawList* _handed = nullptr;  // The list whose vertices the driver holds.
    std::vector<uint32_t> _withinLimit;
    std::map<std::pair<int, bool>, Program> _programs;  // By the texture's channels and a rounded clip.
    std::unordered_map<const Texture*, Upload> _uploads;
    int _picture = 0;
    Sampler _fullSize{GL_LINEAR};  // Samples a page without its mipmaps.
};

}  // namespace Engine::Gl
