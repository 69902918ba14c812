// What the canvases want drawn in one picture, back to front, in canvas units. It knows nothing of OpenGL:
// the interface fills it and the renderer draws it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/content/texture.h"
#include "engine/render/model.h"

namespace Engine {

struct DrawVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

struct Paint {
    const Texture* texture = nullptr;  // Null for plain colour.
    bool additive = false;             // Adds light instead of covering.
    float grey = 0;                    // 1 drains all the colour.
};

// One letter on a one-channel page of distances, in which 0.5 is the letter's edge and more is inside.
struct GlyphQuad {
    const Texture* page = nullptr;
    std::array<DrawVertex, 4> corners;  // In order around the quad. Their colour is the face's.
    float distancePerUnit = 0;          // How much the page's value (0 to 1) falls over one canvas unit.
    float weight = 0;                   // Canvas units added to the face all round, for bold.
};

// Lengths are canvas units. The outline fades with the alpha of each glyph's corners.
struct GlyphStyle {
    Color outlineColor = kClear;
    float outlineWidth = 0;
    Color dropColor = kClear;
    Vec2 dropOffset{0};  // The drop is the outlined shape again, behind and moved by this.
    float grey = 0;
};

class DrawList {
public:
    void Clear();

    // The corners are in order around the quad, either way.
    void AddQuad(const Paint& paint, const std::array<DrawVertex, 4>& corners);
    // As in Sprite::Uv, uv.min is the picture's top left corner.
    void AddRect(const Paint& paint, const Rect& rect, const Rect& uv, Color color);
    void AddTriangles(const Paint& paint, std::span<const DrawVertex> vertices,
                      std::span<const uint32_t> indices);
    // Give a whole text at once, so that no outline covers a neighbour's face.
    void AddGlyphs(std::span<const GlyphQuad> glyphs, const GlyphStyle& style);
    // A lit model seen straight on. Its pose leads to canvas units, with z towards the player.
    void AddModel(const Model& model);
    // The 3D world comes here: what was added so far is its backdrop. Without this call it comes first.
    void AddWorld();

    // Until the matching PopClip, nothing shows outside the rectangle or outside the clips around it.
    void PushClip(const Rect& rect, float cornerRadius = 0);
    void PopClip();

    // The rest is for the renderer.

    struct Clip {
        Rect rect{Vec2(-1e6f), Vec2(1e6f)};
        Rect rounded;  // The innermost rounded clip, when the radius is not 0.
        float radius = 0;
        bool operator==(const Clip&) const = default;
    };

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;  // Premultiplied; additive paint has no alpha.
        Vec2 effect;  // A sprite's greyness; or a glyph's edge value and its distancePerUnit.
    };

    // One draw call. A shape joins an earlier batch of its kind when it overlaps nothing added in between.
    struct Batch {
        enum class Kind { Shapes, Models, World };

        Kind kind = Kind::Shapes;
        const Texture* texture = nullptr;
        Clip clip;
        std::vector<Rect> covered;
        std::vector<uint32_t> indices;
        std::vector<Model> models;
    };

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const Batch> Batches() const { return _batches; }
    // The box around a batch's triangle whose first corner is at `first` of its indices.
    Rect TriangleBounds(const Batch& batch, size_t first) const {
        const Vec2 a = _vertices[batch.indices[first]].position,
                   b = _vertices[batch.indices[first + 1]].position,
                   c = _vertices[batch.indices[first + 2]].position;
        return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    }
    // The box around all of a batch's triangles; empty, and inside out, when it has none.
    Rect ShapesBounds(const Batch& batch) const {
        Rect bounds = Rect::Nothing();
        for (size_t first = 0; first + 2 < batch.indices.size(); first += 3) {
            bounds = bounds.Union(TriangleBounds(batch, first));
        }
        return bounds;
    }

private:
    friend class PictureChanges;  // Which keeps what a picture showed, a shape left where it was drawn.

    Batch* BatchFor(Batch::Kind kind, const Texture* texture, const Rect& bounds);
    void AddGlyphLayer(std::span<const GlyphQuad> glyphs, const Color* color, float grow, Vec2 offset,
                       float grey);

    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<Clip> _clips{Clip{}};
};

}  // namespace Engine
