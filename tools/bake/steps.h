// The steps of a bake, in their order.
#pragma once

#include "bake/pipeline/bakery.h"

namespace Bake {

void RunSteps(Bakery& bakery);

}  // namespace Bake
