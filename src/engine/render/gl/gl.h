// Owners for the few OpenGL objects the renderer uses. Only the renderer's own sources include this.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include <GLES3/gl3.h>

#include "engine/base/math.h"

namespace Engine::Gl {

// Counts every draw since it was last reset.
struct Counters {
    int drawCalls = 0;
    int triangles = 0;
    int uploads = 0;  // Textures handed to the driver.
};
inline Counters counters;

struct NoCopy {
    NoCopy() = default;
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;
};

// Reads a texture bound with it at a unit in place of the texture's own way: without mipmaps, filtered as
// given and held at the edges.
class Sampler : NoCopy {
public:
    explicit Sampler(GLenum filter);
    ~Sampler();

    GLuint Id() const { return _id; }

private:
    GLuint _id = 0;
};

class Program : NoCopy {
public:
    // The defines go before both sources. Throws when the driver rejects them.
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = "");
    ~Program();

    void Use() const;
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, const Mat4& value) const;

private:
    GLuint _id;
};

// Triangles that are sent anew for each picture.
class Stream : NoCopy {
public:
    struct Attribute {
        int components;
        GLenum type;  // Bytes arrive as fractions.
        size_t offset;
    };

    Stream(size_t stride, std::initializer_list<Attribute> attributes);
    ~Stream();

    void SetVertices(std::span<const std::byte> bytes);
    void Draw(std::span<const uint32_t> indices);

private:
    GLuint _array = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
    size_t _vertexRoom = 0;
    size_t _indexRoom = 0;
};

// A picture to draw into and then read as a texture.
class Target : NoCopy {
public:
    struct Format {
        glm::ivec2 size{0};
        bool depth = false;
        int samples = 0;
        bool operator==(const Format&) const = default;
    };

    ~Target();

    // Makes it the place to draw, first building it anew if the format changed.
    void Begin(const Format& format);
    // Brings the multisampled picture, if there is one, into the texture.
    void Resolve(glm::ivec2 min, glm::ivec2 max);
    void BindTexture(int unit) const;
    glm::ivec2 Size() const { return _format.size; }
    // The whole picture into another framebuffer of its size, which is then bound.
    void CopyTo(GLuint framebuffer) const;
    // A part of it into the same place of another framebuffer of its size, which is then bound.
    void CopyTo(GLuint framebuffer, glm::ivec2 min, glm::ivec2 max) const;

private:
    void Build();
    void Release();

    Format _format;
    GLuint _texture = 0;
    GLuint _textureFrame = 0;
    GLuint _samples = 0;
    GLuint _samplesFrame = 0;
    GLuint _depth = 0;
};

// A vertex shader that covers the viewport and gives `uv`, and the call that runs it.
extern const char* const kCoverShader;
void DrawCover();
// Gives `vec4 OwnTexel(sampler2D picture, vec2 uv)`: the texel under this pixel of a picture as large as the
// viewport, read as it is, which costs a software driver far less than a filtered read of the same value.
extern const char* const kOwnTexelShader;
// Lays a picture as large as the viewport over a part of it, texel for texel: one rectangle read without
// filtering, which a software driver copies instead of shading it pixel by pixel.
class TexelForTexelLay : NoCopy {
public:
    TexelForTexelLay();

    // The part from `min` to `max`, in the framebuffer's pixels, of the viewport at `origin` of the picture's
    // size. It is drawn only within the output's limit, and leaves the scissor around what it laid.
    void Lay(const Target& picture, glm::ivec2 origin, glm::ivec2 min, glm::ivec2 max) const;

private:
    Program _program;
    Sampler _unfiltered{GL_NEAREST};
};

void SetFilters(GLenum minify);

}  // namespace Engine::Gl
