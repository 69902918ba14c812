// The step that generates the level files, the league's rounds, the daily levels and the list of new packs.
#pragma once

#include "bake/pipeline/bakery.h"

namespace Bake {

// After the models, whose toys it uses.
void BakeLevels(Bakery& bakery);

}  // namespace Bake
