// The maps of content/maps: each is a ground and its buildings, written in the model language and baked to
// pictures that line up on the screen. docs/maps.md describes them.
#pragma once

#include "bake/pipeline/bakery.h"

namespace Bake {

void BakeMaps(Bakery& bakery);

// The three pictures of each map for the areas page, put together from what BakeMaps made.
void BakeAreaPictures(Bakery& bakery);

}  // namespace Bake
