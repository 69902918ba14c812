// The step that records every sound and piece of music in content/sound. A sound's name is its address.
#pragma once

#include "bake/pipeline/bakery.h"

namespace Bake {

void BakeSounds(Bakery& bakery);

}  // namespace Bake
