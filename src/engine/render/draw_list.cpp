#include "engine/render/draw_list.h"

#include "engine/render/color_bytes.h"

namespace Engine {
namespace {

constexpr std::array<uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr float kGlyphEdge = 0.5f;
constexpr float kLowestGlyphEdge = 0.04f;  // Any lower and the quad itself would show.
// How much of a distance field's reach its filtering may blur, and half a pixel of a glyph's smoothed edge in
// canvas units on a window as small as a quarter of the canvas.
constexpr float kFieldFiltering = 0.125f;
constexpr float kSmoothing = 2;
constexpr float kShareSteps = 32;
constexpr size_t kMostCoveredRects = 48;  // Past this a batch's last rectangle grows, to bound the search.

Rect BoundsOf(std::span<const DrawVertex> vertices) {
    Rect bounds{vertices[0].position, vertices[0].position};
    for (const DrawVertex& vertex : vertices) bounds = bounds.Union({vertex.position, vertex.position});
    return bounds;
}

Color Greyed(Color color, float grey) {
    const float light = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
    return Lerp(color, Color{light, light, light, color.a}, grey);
}

DrawList::Vertex Pack(const DrawVertex& vertex, const Paint& paint) {
    const Color light = vertex.color * Clamp01(vertex.color.a);
    const float cover = paint.additive ? 0 : vertex.color.a;
    return {vertex.position, vertex.uv, ToBytes(light.WithAlpha(cover)), {paint.grey, 0}};
}

// The part of a glyph's quad that a layer grown by `grow` can cover. The quad reaches as far beyond the glyph
// as its distance field, which a face leaves empty but for its smoothed edge: drawn whole, it would fill
// two to three times the pixels it shows. What is left out would have added nothing, so the look is the same.
std::array<DrawVertex, 4> Reached(const GlyphQuad& glyph, float grow) {
    const float fieldReach = 0.5f / glyph.distancePerUnit;
    const float inset = fieldReach * (1 - kFieldFiltering) - std::max(grow + glyph.weight, 0.0f) - kSmoothing;
    if (inset <= 0) return glyph.corners;
    const auto& [a, b, c, d] = glyph.corners;  // Around the quad from a, so that b and d lie along its sides.
    // In steps, so that a glyph that grows or shrinks a little, as on a breathing button, keeps the same part
    // of its page and is only moved.
    const Vec2 sides(glm::length(b.position - a.position), glm::length(d.position - a.position));
    const Vec2 share = glm::min(glm::floor(inset / sides * kShareSteps) / kShareSteps, Vec2(0.5f));
    const auto at = [&](Vec2 along, const DrawVertex& corner) {
        return DrawVertex{
            a.position + (b.position - a.position) * along.x + (d.position - a.position) * along.y,
            a.uv + (b.uv - a.uv) * along.x + (d.uv - a.uv) * along.y, corner.color};
    };
    return {at(share, a), at({1 - share.x, share.y}, b), at(1.0f - share, c), at({share.x, 1 - share.y}, d)};
}

}  // namespace

void DrawList::Clear() {
    _vertices.clear();
    _batches.clear();
    _clips.resize(1);
}

void DrawList::AddQuad(const Paint& paint, const std::array<DrawVertex, 4>& corners) {
    AddTriangles(paint, corners, kQuadIndices);
}

void DrawList::AddRect(const Paint& paint, const Rect& rect, const Rect& uv, Color color) {
    AddQuad(paint, {{{rect.min, {uv.min.x, uv.max.y}, color},
                     {{rect.max.x, rect.min.y}, uv.max, color},
                     {rect.max, {uv.max.x, uv.min.y}, color},
                     {{rect.min.x, rect.max.y}, uv.min, color}}});
}

void DrawList::AddTriangles(const Paint& paint, std::span<const DrawVertex> vertices,
                            std::span<const uint32_t> indices) {
    if (std::ranges::none_of(vertices, [](const DrawVertex& vertex) { return vertex.color.a > 0; })) return;
    Batch* batch = BatchFor(Batch::Kind::Shapes, paint.texture, BoundsOf(vertices));
    if (!batch) return;
    for (uint32_t index : indices) batch->indices.push_back(_vertices.size() + index);
    for (const DrawVertex& vertex : vertices) _vertices.push_back(Pack(vertex, paint));
}

void DrawList::AddGlyphs(std::span<const GlyphQuad> glyphs, const GlyphStyle& style) {
    if (style.dropColor.a > 0) {
        AddGlyphLayer(glyphs, &style.dropColor, style.outlineWidth, style.dropOffset, style.grey);
    }
    if (style.outlineColor.a > 0 && style.outlineWidth > 0) {
        AddGlyphLayer(glyphs, &style.outlineColor, style.outlineWidth, Vec2(0), style.grey);
    }
    AddGlyphLayer(glyphs, nullptr, 0, Vec2(0), style.grey);
}

// Without a colour, the layer is the faces.
void DrawList::AddGlyphLayer(std::span<const GlyphQuad> glyphs, const Color* color, float grow, Vec2 offset,
                             float grey) {
    for (const GlyphQuad& glyph : glyphs) {
        std::array<DrawVertex, 4> corners = Reached(glyph, grow);
        for (DrawVertex& corner : corners) {
            corner.position += offset;
            corner.color = Greyed(color ? color->WithAlpha(color->a * corner.color.a) : corner.color, grey);
        }
        const size_t first = _vertices.size();
        AddQuad({.texture = glyph.page}, corners);
        const float edge = kGlyphEdge - (grow + glyph.weight) * glyph.distancePerUnit;
        for (Vertex& vertex : std::span(_vertices).subspan(first)) {
            vertex.effect = {std::max(edge, kLowestGlyphEdge), glyph.distancePerUnit};
        }
    }
}

void DrawList::AddModel(const Model& model) {
    if (!model.mesh || model.look.tint.a <= 0) return;
    const Rect bounds = Rect::Around(Vec2(model.pose[3]), Vec2(2 * model.Radius()));
    if (Batch* batch = BatchFor(Batch::Kind::Models, nullptr, bounds)) batch->models.push_back(model);
}

void DrawList::AddWorld() {
    _batches.push_back({.kind = Batch::Kind::World, .covered = {Clip{}.rect}});
}

void DrawList::PushClip(const Rect& rect, float cornerRadius) {
    Clip clip = _clips.back();
    clip.rect = clip.rect.Intersection(rect);
    if (cornerRadius > 0) {
        clip.rounded = rect;
        clip.radius = std::min({cornerRadius, rect.Size().x / 2, rect.Size().y / 2});
    }
    _clips.push_back(clip);
}

void DrawList::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

// Null when nothing of the shape would show.
DrawList::Batch* DrawList::BatchFor(Batch::Kind kind, const Texture* texture, const Rect& bounds) {
    const Rect shown = bounds.Intersection(_clips.back().rect);
    if (shown.IsEmpty()) return nullptr;
    // A shape that its clip does not cut can share a call with those under other clips.
    const Clip clip = shown == bounds && _clips.back().radius == 0 ? Clip{} : _clips.back();
    const auto overlaps = [&](const Rect& rect) { return !rect.Intersection(shown).IsEmpty(); };

    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        if (batch->kind == kind && batch->texture == texture && batch->clip == clip) {
            Rect& last = batch->covered.back();
            if (overlaps(last) || batch->covered.size() == kMostCoveredRects) {
                last = last.Union(shown);
            } else {
                batch->covered.push_back(shown);
            }
            return &*batch;
        }
        if (std::ranges::any_of(batch->covered, overlaps)) break;
    }
    _batches.push_back({.kind = kind, .texture = texture, .clip = clip, .covered = {shown}});
    return &_batches.back();
}

}  // namespace Engine
