// From parts to the mesh that the game draws and collides.
#pragma once

#include "bake/models/part.h"
#include "engine/content/mesh.h"

namespace Bake {

// As few triangles as keep the shape; the shape gives way when they would be more than `budget`.
Mesh BuildMesh(const Parts& parts, int budget);

// Centres the mesh and scales it to look as large as a ball `size` across.
void Normalise(Mesh& mesh, float size);

}  // namespace Bake
