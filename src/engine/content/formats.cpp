/*
 * Packs meshes and textures into zstd-compressed bytes and unpacks them again. Writer and Reader
 * are two visitors with the same call syntax, and MeshFields and TextureFields walk the fields in
 * one order for both, so what is written and what is read cannot drift apart. Values are raw
 * copies of memory without names or tags, and a list is preceded by its 32-bit count. Reader turns
 * bytes that do not unpack or that end too soon into a ContentError.
 */
#include "engine/content/formats.h"

#include <cstring>

#include <zstd.h>

#include "engine/content/catalogue.h"

namespace Engine {
namespace {

constexpr int kCompressionLevel = 3;

[[noreturn]] void FailDamaged() {
    throw ContentError("The game's content is damaged: build it again.");
}

class Writer {
public:
    // Copies the value's bytes as they lie in memory, so it suits only plain types without
    // pointers. Lists choose the more specialised overload below.
    template <class T>
    void operator()(const T& value) {
        _bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    template <class T>
    void operator()(const std::vector<T>& values) {
        (*this)(static_cast<uint32_t>(values.size()));
        _bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
    }

    std::string Compressed() const {
        // The bound is the largest size that compression can need for this input. The string is
        // cut to the real size afterwards.
        std::string packed(ZSTD_compressBound(_bytes.size()), '\0');
        packed.resize(
            ZSTD_compress(packed.data(), packed.size(), _bytes.data(), _bytes.size(), kCompressionLevel));
        return packed;
    }

private:
    std::string _bytes;
};

class Reader {
public:
    explicit Reader(std::string_view packed) {
        const auto size = ZSTD_getFrameContentSize(packed.data(), packed.size());
        // zstd reports an unknown size or an invalid frame as values at the very top of 64 bits,
        // so this one test catches both, along with sizes beyond 32 bits, before anything is
        // allocated.
        if (size > UINT32_MAX) FailDamaged();
        _bytes.resize(size);
        // A zstd error code is never equal to the expected size, so failure and a short result are
        // caught together.
        if (ZSTD_decompress(_bytes.data(), size, packed.data(), packed.size()) != size) FailDamaged();
    }

    template <class T>
    void operator()(T& value) {
        std::memcpy(&value, Take(sizeof value), sizeof value);
    }

    template <class T>
    void operator()(std::vector<T>& values) {
        uint32_t count = 0;
        (*this)(count);
        // Taken before the list is resized, so that a damaged count fails here instead of
        // allocating room for elements that are not there.
        const char* first = Take(count * sizeof(T));
        values.resize(count);
        // An empty vector may have a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (count > 0) std::memcpy(values.data(), first, count * sizeof(T));
    }

private:
    const char* Take(size_t size) {
        // _taken never exceeds the size, so the subtraction cannot wrap, whereas adding a huge
        // size to _taken could.
        if (size > _bytes.size() - _taken) FailDamaged();
        _taken += size;
        return _bytes.data() + _taken - size;
    }

    std::string _bytes;
    size_t _taken = 0;
};

// One list of fields serves both directions.
void MeshFields(auto& visit, auto& mesh) {
    // The order of these calls is the file format: moving, adding or removing one makes files
    // baked earlier unreadable. The name is not stored, and Mesh::Find sets it after decoding.
    visit(mesh.vertices);
    visit(mesh.indices);
    visit(mesh.smallVertices);
    visit(mesh.smallIndices);
    visit(mesh.coarsePositions);
    visit(mesh.coarseIndices);
    visit(mesh.hull);
    visit(mesh.bounds);
    visit(mesh.radius);
}

void TextureFields(auto& visit, auto& texture) {
    visit(texture.width);
    visit(texture.height);
    visit(texture.channels);
    visit(texture.pixels);
}

}  // namespace

std::string Encode(const Mesh& mesh) {
    Writer writer;
    MeshFields(writer, mesh);
    return writer.Compressed();
}

std::string Encode(const Texture& texture) {
    Writer writer;
    TextureFields(writer, texture);
    return writer.Compressed();
}

Mesh DecodeMesh(std::string_view bytes) {
    Reader reader(bytes);
    Mesh mesh;
    MeshFields(reader, mesh);
    return mesh;
}

Texture DecodeTexture(std::string_view bytes) {
    Reader reader(bytes);
    Texture texture;
    TextureFields(reader, texture);
    // Widening the first factor makes the whole product 64-bit: 32768 x 32768 x 4 is 4294967296,
    // which does not fit an int. The check lets users of the texture index pixels by its width and
    // height.
    if (std::ssize(texture.pixels) != int64_t{texture.width} * texture.height * texture.channels)
        FailDamaged();
    return texture;
}

}  // namespace Engine
