/*
 * Compiles shaders, streams triangles and keeps pictures to draw into, with the GL objects held by
 * owners that delete them in their destructors. Stream takes its vertices first and then draws by
 * index; Target is begun, drawn into, resolved if multisampled, and only then read or copied. What
 * these methods share is the driver's own state: they bind buffers, framebuffers and programs
 * without restoring the earlier ones, so the order of calls matters. The draws also add to the
 * global counters.
 */
#include "engine/render/gl/gl.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/gl/clip.h"

namespace Engine::Gl {
namespace {

// The version must open the source, and a fragment shader in GLSL ES has no default precision for
// floats, so both are written here and not in each shader.
void Attach(GLuint program, GLenum type, std::string_view defines, std::string_view body) {
    // The defines come first, since they may also ask for an extension.
    const std::string source = fmt::format("#version 300 es\n{}\nprecision highp float;\n{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char log[1024] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("The graphics driver rejected a shader: {}", log));
    }
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion, and goes once the program does.
    glDeleteShader(shader);
}

// Attaches to whichever framebuffer is bound, so the caller binds it first. Zero samples gives
// ordinary storage, which lets depth use this with or without multisampling.
GLuint AttachRenderbuffer(GLenum attachment, GLenum storage, const Target::Format& format) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, storage, format.size.x, format.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

// The bound buffer only ever grows: allocating it anew for each picture costs more than filling it.
void Refill(GLenum buffer, size_t& room, std::span<const std::byte> bytes) {
    // Mapping a range of zero bytes is an error in GL.
    if (bytes.empty()) return;
    if (bytes.size() > room) {
        // Rounded up to a power of two, so small growth seldom allocates: 5000 bytes make room for
        // 8192, and a later 8000 fit as they are.
        room = std::bit_ceil(bytes.size());
        glBufferData(buffer, room, nullptr, GL_STREAM_DRAW);
    }
    // The old contents are given up, so the driver can hand out other memory instead of waiting
    // for draws that still read them.
    if (void* memory =
            glMapBufferRange(buffer, 0, bytes.size(), GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT)) {
        std::memcpy(memory, bytes.data(), bytes.size());
        glUnmapBuffer(buffer);
    }
}

// Triangles whose corners the vertex shader makes from their numbers alone.
void DrawFromVertexIds(int triangles) {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3 * triangles);
    ++counters.drawCalls;
    counters.triangles += triangles;
}

}  // namespace

Sampler::Sampler(GLenum filter) {
    glGenSamplers(1, &_id);
    // One filter serves both directions, so it must be one without mipmaps: magnifying accepts no
    // other.
    for (const GLenum side : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glSamplerParameteri(_id, side, filter);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(_id, wrap, GL_CLAMP_TO_EDGE);
}

Sampler::~Sampler() {
    glDeleteSamplers(1, &_id);
}

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
    : _id(glCreateProgram()) {
    Attach(_id, GL_VERTEX_SHADER, defines, vertex);
    Attach(_id, GL_FRAGMENT_SHADER, defines, fragment);
    glLinkProgram(_id);
    GLint linked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("The graphics driver could not link a shader");
}

Program::~Program() {
    glDeleteProgram(_id);
}

void Program::Use() const {
    glUseProgram(_id);
}

// The value goes to the program in use while the name is looked up in this one, so Use comes
// first. A name the linked program lacks gives location -1, which GL ignores.
void Program::Set(const char* name, int value) const {
    glUniform1i(glGetUniformLocation(_id, name), value);
}

void Program::Set(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(_id, name), value);
}

void Program::Set(const char* name, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(_id, name), 1, &value.x);
}

void Program::Set(const char* name, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(_id, name), 1, &value.x);
}

void Program::Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(_id, name), 1, GL_FALSE, &value[0].x);
}

Stream::Stream(size_t stride, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    // The vertex array records the index buffer and, with each attribute pointer, the vertex
    // buffer bound at that moment, so all three are bound before the loop.
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        // Locations follow the order of the list, from 0. Types other than float are normalized:
        // an unsigned byte of 255 reaches the shader as 1.
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              stride, reinterpret_cast<const void*>(attribute.offset));
    }
}

Stream::~Stream() {
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void Stream::SetVertices(std::span<const std::byte> bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    Refill(GL_ARRAY_BUFFER, _vertexRoom, bytes);
}

void Stream::Draw(std::span<const uint32_t> indices) {
    if (indices.empty()) return;
    // The index buffer's binding belongs to the vertex array, so this must precede the refill, or
    // the indices would go into another array's buffer.
    glBindVertexArray(_array);
    Refill(GL_ELEMENT_ARRAY_BUFFER, _indexRoom, std::as_bytes(indices));
    glDrawElements(GL_TRIANGLES, indices.size(), GL_UNSIGNED_INT, nullptr);
    ++counters.drawCalls;
    counters.triangles += indices.size() / 3;
}

Target::~Target() {
    Release();
}

// With an unchanged format the earlier picture stays, which lets ModelPass redraw only part of its
// layer; whoever wants it empty clears it.
void Target::Begin(const Format& format) {
    if (format != _format) {
        Release();
        _format = format;
        Build();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _format.samples ? _samplesFrame : _textureFrame);
    glViewport(0, 0, _format.size.x, _format.size.y);
}

// Reading and drawing are left bound to different framebuffers, so the next one must be bound
// before more is drawn. Both rectangles are the same because a multisampled blit may not move or
// scale.
void Target::Resolve(glm::ivec2 min, glm::ivec2 max) {
    if (!_format.samples) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _samplesFrame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _textureFrame);
    glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void Target::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glActiveTexture(GL_TEXTURE0);
}

void Target::CopyTo(GLuint framebuffer) const {
    CopyTo(framebuffer, glm::ivec2(0), _format.size);
}

// Reads the texture's framebuffer, so a multisampled picture must be resolved before this.
void Target::CopyTo(GLuint framebuffer, glm::ivec2 min, glm::ivec2 max) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _textureFrame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // The scissor would cut the blit as well.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void Target::Build() {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // This storage cannot be resized, so a new format needs new objects.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _format.size.x, _format.size.y);
    SetFilters(GL_LINEAR);
    glGenFramebuffers(1, &_textureFrame);
    glBindFramebuffer(GL_FRAMEBUFFER, _textureFrame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    if (_format.samples) {
        glGenFramebuffers(1, &_samplesFrame);
        glBindFramebuffer(GL_FRAMEBUFFER, _samplesFrame);
        _samples = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, _format);
    }
    // Depth joins the framebuffer bound last, which is the multisampled one if there is one: the
    // same that Begin draws into.
    if (_format.depth) _depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, _format);
}

// Deleting the name 0 does nothing, so this also suits a target that was never built, and zeroing
// the names makes a second call harmless.
void Target::Release() {
    glDeleteFramebuffers(1, &_textureFrame);
    glDeleteFramebuffers(1, &_samplesFrame);
    glDeleteRenderbuffers(1, &_samples);
    glDeleteRenderbuffers(1, &_depth);
    glDeleteTextures(1, &_texture);
    _textureFrame = _samplesFrame = _samples = _depth = _texture = 0;
}

// Corners 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3): one triangle that reaches past the
// viewport, within which uv runs from 0 to 1.
const char* const kCoverShader = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

// Pixel 10 of 100 has its centre at uv 0.105, which gives 10.5 and is cut to texel 10.
const char* const kOwnTexelShader = R"(
vec4 OwnTexel(sampler2D picture, vec2 uv) {
    return texelFetch(picture, ivec2(uv * vec2(textureSize(picture, 0))), 0);
})";

// A rectangle of two triangles that share its diagonal, with what they hand on in proportion to the screen:
// a software driver then fills it as a rectangle, and a read of one texel per pixel as a copy.
TexelForTexelLay::TexelForTexelLay()
    : _program(R"(
uniform vec4 part;  // Its corners, as shares of the viewport.
out vec2 uv;
void main() {
    const vec2 corners[6] = vec2[6](vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 0), vec2(1, 1), vec2(0, 1));
    uv = mix(part.xy, part.zw, corners[gl_VertexID]);
    gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})",
               R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })") {}

void TexelForTexelLay::Lay(const Target& picture, glm::ivec2 origin, glm::ivec2 min, glm::ivec2 max) const {
    const auto [from, to] = WithinLimit(min, max);
    if (to.x <= from.x || to.y <= from.y) return;
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
    const Vec2 size = picture.Size();
    _program.Use();
    _program.Set("picture", 0);
    // The shares serve as both position and uv, which keeps texels on their pixels: with the
    // origin at 100 and a size of 400, an edge at 200 becomes 0.25.
    _program.Set("part", Vec4(Vec2(from - origin) / size, Vec2(to - origin) / size));
    picture.BindTexture(0);
    glBindSampler(0, _unfiltered.Id());
    DrawFromVertexIds(2);
    // A sampler left here would override the filters of whatever texture is read at unit 0 next.
    glBindSampler(0, 0);
}

void DrawCover() {
    DrawFromVertexIds(1);
}

void SetFilters(GLenum minify) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace Engine::Gl
