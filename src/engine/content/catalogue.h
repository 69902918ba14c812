// Everything that was baked, by address and by label. docs/content.md tells how sources become assets.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_fields.h"

namespace Engine {

// Content that is missing or damaged. The message is one line, fit to be shown.
struct ContentError : std::runtime_error {
    using runtime_error::runtime_error;
};

// One address may name an asset of each kind: a toy is a mesh and a picture.
enum class AssetKind { Text, Picture, Mesh, Font, Sound, Data };

struct PictureLayout {
    std::array<float, 2> size{};    // In canvas units.
    std::array<float, 4> border{};  // Left, top, right, bottom, in canvas units.
    std::array<int, 4> place{};     // x, y, width and height on its page, in pixels.
    std::array<int, 2> page{};      // The page's width and height.

    Json ToJson() const;
    static PictureLayout FromJson(const Json& json);
};

struct Asset {
    std::string address;
    AssetKind kind = AssetKind::Text;
    std::string file;  // Named after its bytes. The pictures of one page share it.
    int64_t size = 0;  // Of the file, in bytes.
    std::vector<std::string> labels;
    std::optional<PictureLayout> picture;
    JSON_FIELDS(address, kind, file, size, labels, picture)

    std::filesystem::path Path() const;
    std::string Read() const;  // Throws ContentError.

    // Besides its own labels, an asset carries each folder of its address: "toys" and "toys/fruit".
    bool HasLabel(std::string_view label) const;
};

// Safe on any thread. Every function throws ContentError when there is no content to open.
namespace Catalogue {

inline constexpr std::string_view kFileName = "catalogue.json";

// Optional, and only before any other call: by default the folder "content" beside the program is opened.
void Open(const std::filesystem::path& folder);
std::filesystem::path DefaultFolder();

std::span<const Asset> All();  // Sorted by address.
const Asset* Find(std::string_view address, AssetKind kind);
bool Exists(std::string_view address);
std::vector<const Asset*> WithLabel(std::string_view label);
std::vector<std::string> Addresses(std::string_view label, AssetKind kind);

// The asset's bytes. Throws ContentError when there is no such asset.
std::string Read(std::string_view address, AssetKind kind = AssetKind::Text);

}  // namespace Catalogue

}  // namespace Engine
