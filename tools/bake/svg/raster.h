// From SVG text to pixels, and from pixels to PNG.
#pragma once

#include <string>

#include "bake/pipeline/source.h"
#include "engine/base/math.h"
#include "engine/content/texture.h"

namespace Bake {

Texture Rasterise(const Source& svg, glm::ivec2 pixels);

std::string EncodePng(const Texture& picture);

// The picture as the `href` of an SVG image.
std::string DataUri(const Texture& picture);

}  // namespace Bake
