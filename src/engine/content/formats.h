// How meshes and textures lie in their baked files. The baker writes them, the game reads them.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/mesh.h"
#include "engine/content/texture.h"

namespace Engine {

std::string Encode(const Mesh& mesh);
std::string Encode(const Texture& texture);

// These throw ContentError for damaged bytes.
Mesh DecodeMesh(std::string_view bytes);
Texture DecodeTexture(std::string_view bytes);

}  // namespace Engine
