#include "engine/render/gl/shape_pass.h"

#include <fmt/format.h>

#include "engine/render/gl/clip.h"

namespace Engine::Gl {
namespace {

using Vertex = DrawList::Vertex;

constexpr int kPicturesKept = 600;
constexpr int kSmallestMipmap = 3;  // Any smaller and the neighbours on a page bleed into one another.
// A picture drawn with at most this many of its page's pixels to one of the output's takes the page's own
// level of detail on a software driver, which picks the nearest mipmap: the level, the rate's logarithm and
// the shader's lean towards the larger mipmap, is then below a half, up to 2^0.85 = 1.8 texels a pixel. A
// driver's estimate of the rate on a slanted edge is no larger than the rate itself.
constexpr float kMostTexelsAtFullSize = 1.75f;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aEffect;
uniform mat4 projection;
uniform float pixelsPerUnit;
out vec2 uv;
out vec4 color;
// Not flat, though each shape gives all its corners the same: a software driver fills a rectangle of two
// triangles as one, faster, only when nothing it hands on is flat.
out vec2 effect;
void main() {
    gl_Position = projection * vec4(aPosition, 0, 1);
    uv = aUv;
    color = aColor;
    effect = vec2(aEffect.x, pixelsPerUnit / max(aEffect.y, 1e-5));
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D page;
in vec2 uv;
in vec4 color;
in vec2 effect;
out vec4 result;
const float kSharpen = -0.35;  // Leans towards the larger mipmap.
void main() {
#if CHANNELS == 1
    result = color * clamp((texture(page, uv).r - effect.x) * effect.y + 0.5, 0.0, 1.0);
#else
    result = color;
#if CHANNELS == 4
    result *= texture(page, uv, kSharpen);
#endif
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.55, 0.15))), effect.x);
#endif
    result *= ClipCover();
})";

constexpr int kShareScale = 256;  // Shares of a sample are in 256ths, so that the mixing is done in integers.

// Where each pixel of a side half as long samples the whole one, as a filtered copy of the whole picture
// does: the two pixels to mix and how much of the second.
struct Sample {
    int first;
    int second;
    int share;
};

std::vector<Sample> HalfSide(int length) {
    const int half = std::max(length / 2, 1);
    std::vector<Sample> samples;
    for (int i = 0; i < half; ++i) {
        const float at = std::max((i + 0.5f) * length / half - 0.5f, 0.0f);
        const int first = std::min(int(at), length - 1);
        samples.push_back({first, std::min(first + 1, length - 1), RoundToInt((at - first) * kShareScale)});
    }
    return samples;
}

// A picture of half the size, premultiplied, so that its pixels mix as they are.
std::vector<uint8_t> HalfSized(std::span<const uint8_t> pixels, glm::ivec2 size) {
    const std::vector<Sample> columns = HalfSide(size.x), rows = HalfSide(size.y);
    std::vector<uint8_t> result(columns.size() * rows.size() * 4);
    uint8_t* out = result.data();
    for (const Sample& row : rows) {
        const uint8_t* above = &pixels[size_t(row.first) * size.x * 4];
        const uint8_t* below = &pixels[size_t(row.second) * size.x * 4];
        for (const Sample& column : columns) {
            const int a = column.first * 4, b = column.second * 4;
            for (int channel = 0; channel < 4; ++channel) {
                const int top =
                    above[a + channel] * (kShareScale - column.share) + above[b + channel] * column.share;
                const int bottom =
                    below[a + channel] * (kShareScale - column.share) + below[b + channel] * column.share;
                const int mixed = top * (kShareScale - row.share) + bottom * row.share;
                *out++ = uint8_t((mixed + kShareScale * kShareScale / 2) / (kShareScale * kShareScale));
            }
        }
    }
    return result;
}

// A software driver compiles code of its own to make mipmaps, once for each kind of page, and that costs more
// than making them here.
void UploadMipmaps(std::span<const uint8_t> pixels, glm::ivec2 size) {
    std::vector<uint8_t> level;
    for (int depth = 1; depth <= kSmallestMipmap; ++depth) {
        level = HalfSized(depth == 1 ? pixels : level, size);
        size = glm::max(size / 2, 1);
        glTexImage2D(GL_TEXTURE_2D, depth, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.data());
    }
}

// The most pixels of the page that the batch's triangles spread over one pixel of the output, along either
// of its axes.
float TexelsPerPixel(const DrawList& list, std::span<const uint32_t> indices, const Texture& page,
                     const Stage& stage) {
    const std::span<const Vertex> vertices = list.Vertices();
    const Vec2 pixelsPerUnit = Vec2(stage.size) / stage.canvas.Size();
    const Vec2 texels(page.width, page.height);
    float most = 0;
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const Vertex &a = vertices[indices[first]], &b = vertices[indices[first + 1]],
                     &c = vertices[indices[first + 2]];
        const glm::mat2 across((b.position - a.position) * pixelsPerUnit,
                               (c.position - a.position) * pixelsPerUnit);
        if (std::abs(glm::determinant(across)) < 1e-6f) continue;  // Covers no pixel.
        const glm::mat2 onPage((b.uv - a.uv) * texels, (c.uv - a.uv) * texels);
        const glm::mat2 perPixel = onPage * glm::inverse(across);
        most = std::max({most, glm::length(perPixel[0]), glm::length(perPixel[1])});
    }
    return most;
}

}  // namespace

ShapePass::ShapePass(bool software)
    : _isSoftware(software),
      _stream(sizeof(Vertex), {{2, GL_FLOAT, offsetof(Vertex, position)},
                               {2, GL_FLOAT, offsetof(Vertex, uv)},
                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                               {2, GL_FLOAT, offsetof(Vertex, effect)}}) {}

ShapePass::~ShapePass() {
    for (const auto& [texture, upload] : _uploads) glDeleteTextures(1, &upload.id);
}

void ShapePass::SetVertices(const DrawList& list) {
    _list = &list;
    if (_handed == &list) return;
    _handed = &list;
    _stream.SetVertices(std::as_bytes(list.Vertices()));
}

void ShapePass::Draw(const DrawList::Batch& batch, const Stage& stage) {
    const std::span<const uint32_t> indices = IndicesWithinLimit(batch, stage);
    if (indices.empty()) return;
    const Program& program = ProgramFor(batch);
    program.Use();
    program.Set("projection", stage.Projection());
    program.Set("pixelsPerUnit", stage.PixelsPerUnit());
    ApplyClip(batch.clip, stage, program);
    if (batch.texture) Bind(*batch.texture);
    // A software driver samples a page that needs no mipmap faster when it is told so: a loading screen's
    // backdrop is as large as the window.
    const bool fullSize = _isSoftware && batch.texture && batch.texture->channels == 4 &&
                          TexelsPerPixel(*_list, indices, *batch.texture, stage) <= kMostTexelsAtFullSize;
    if (fullSize) glBindSampler(0, _fullSize.Id());
    _stream.Draw(indices);
    if (fullSize) glBindSampler(0, 0);
}

void ShapePass::EndPicture() {
    ++_picture;
    std::erase_if(_uploads, [&](const auto& entry) {
        const bool stale = _picture - entry.second.lastPicture > kPicturesKept;
        if (stale) glDeleteTextures(1, &entry.second.id);
        return stale;
    });
}

// The triangles that reach into the part of the output being drawn, or all of them when it is all drawn.
std::span<const uint32_t> ShapePass::IndicesWithinLimit(const DrawList::Batch& batch, const Stage& stage) {
    const std::optional<Rect> limit = LimitOnCanvas(stage);
    if (!limit) return batch.indices;
    _withinLimit.clear();
    const std::vector<uint32_t>& indices = batch.indices;
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const Rect bounds = _list->TriangleBounds(batch, first);
        if (glm::any(glm::lessThan(bounds.max, limit->min)) ||
            glm::any(glm::greaterThan(bounds.min, limit->max)))
            continue;
        _withinLimit.insert(_withinLimit.end(), indices.begin() + first, indices.begin() + first + 3);
    }
    return _withinLimit;
}

const Program& ShapePass::ProgramFor(const DrawList::Batch& batch) {
    const std::pair key{batch.texture ? batch.texture->channels : 0, batch.clip.radius > 0};
    if (const auto found = _programs.find(key); found != _programs.end()) return found->second;
    const std::string defines =
        fmt::format("#define CHANNELS {}\n{}", key.first, key.second ? "#define ROUNDED" : "");
    const std::string fragment = fmt::format("{}{}", kClipShader, kFragmentShader);
    return _programs.try_emplace(key, kVertexShader, fragment, defines).first->second;
}

void ShapePass::Bind(const Texture& texture) {
    Upload& upload = _uploads[&texture];
    upload.lastPicture = _picture;
    if (!upload.id) glGenTextures(1, &upload.id);
    glBindTexture(GL_TEXTURE_2D, upload.id);
    if (upload.isFilled && upload.version == texture.version) return;
    const std::span<const uint8_t> pixels = PixelsOf(texture);
    if (pixels.empty()) return;
    upload.isFilled = true;
    upload.version = texture.version;
    ++counters.uploads;

    const bool glyphs = texture.channels == 1;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, glyphs ? GL_R8 : GL_RGBA8, texture.width, texture.height, 0,
                 glyphs ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (glyphs) {
        SetFilters(GL_LINEAR);
    } else {
        SetFilters(_isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipmap);
        _isSoftware ? UploadMipmaps(pixels, {texture.width, texture.height})
                    : glGenerateMipmap(GL_TEXTURE_2D);
    }
    LetGoOfPixels(texture);
}

}  // namespace Engine::Gl
