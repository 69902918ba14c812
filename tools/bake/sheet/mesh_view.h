// A baked mesh drawn triangle by triangle, to show what is left of a model in play.
#pragma once

#include "bake/pipeline/source.h"
#include "engine/content/mesh.h"
#include "engine/content/texture.h"

namespace Bake {

Texture DrawMesh(const Mesh& mesh, const Mat4& view, int pixels);

}  // namespace Bake
