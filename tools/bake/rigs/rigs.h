// The step that checks the rigs in content/rigs, which the game reads as they are written. It comes after
// the steps that make pictures.
#pragma once

#include "bake/pipeline/bakery.h"

namespace Bake {

void BakeRigs(Bakery& bakery);

}  // namespace Bake
