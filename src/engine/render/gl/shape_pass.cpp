#include "engine/render/gl/shape_pass.h"

#include <fmt/format.h>

#include "engine/render/gl/clip.h"

namespace Engine::Gl {
namespace {

using Vertex = DrawList::Vertex;

constexpr int kPicturesKept = 600;
constexpr int kSmallestMipmap = 3;  // Any smaller and the neighbours on a page bleed into one another.

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aEffect;
uniform mat4 projection;
uniform float pixelsPerUnit;
out vec2 uv;
out vec4 color;
flat out vec2 effect;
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
flat in vec2 effect;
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

}  // namespace

ShapePass::ShapePass(bool blendMipmaps)
    : _blendMipmaps(blendMipmaps),
      _stream(sizeof(Vertex), {{2, GL_FLOAT, offsetof(Vertex, position)},
                               {2, GL_FLOAT, offsetof(Vertex, uv)},
                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                               {2, GL_FLOAT, offsetof(Vertex, effect)}}) {}

ShapePass::~ShapePass() {
    for (const auto& [texture, upload] : _uploads) glDeleteTextures(1, &upload.id);
}

void ShapePass::SetVertices(const DrawList& list) {
    _vertices = list.Vertices();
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
    _stream.Draw(indices);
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
        const Vec2 a = _vertices[indices[first]].position, b = _vertices[indices[first + 1]].position,
                   c = _vertices[indices[first + 2]].position;
        const Vec2 min = glm::min(a, glm::min(b, c)), max = glm::max(a, glm::max(b, c));
        if (glm::any(glm::lessThan(max, limit->min)) || glm::any(glm::greaterThan(min, limit->max))) continue;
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

    const bool glyphs = texture.channels == 1;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, glyphs ? GL_R8 : GL_RGBA8, texture.width, texture.height, 0,
                 glyphs ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (glyphs) {
        SetFilters(GL_LINEAR);
    } else {
        SetFilters(_blendMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipmap);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    LetGoOfPixels(texture);
}

}  // namespace Engine::Gl
