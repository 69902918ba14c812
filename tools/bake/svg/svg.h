// Drawings: each SVG file becomes a picture, or one for each palette it names.
#pragma once

#include "bake/pipeline/bakery.h"

namespace Bake {

// Runs after the models, whose pictures a drawing may embed.
void BakeDrawings(Bakery& bakery);

}  // namespace Bake
